/*
 * Fills the episode and dish entries of a customer's page. An episode shows either its button or
 * its locked side, and a click sends the talk id that was last set.
 */
#include "story/list/StoryDetailContent.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
StoryDetailContent::StoryDetailContent(Node& node, int number) : Component(node)
{
    node.SetName(Format("Episode{0}", number));
    // More than one label can bear the number, so all of them are set.
    for (Label* label : Parts<Label>("Number"))
        label->SetText(std::to_string(number));
    m_Button.onClickObserve().Subscribe(*this, [this] { m_OnSelect.Publish(m_Id); });
}

void StoryDetailContent::Set(const StoryListDetailViewData& viewData, std::string_view levelString)
{
    m_Id = viewData.m_TalkId;
    m_Button.SetActive(viewData.m_Enable);
    m_DisableParent.SetActive(!viewData.m_Enable);
    // A locked episode with food id 7 and level 3 shows the dish and its level; with food id 0 it
    // shows only the locked side.
    m_FoodParent.SetActive(!viewData.m_Enable && viewData.m_NeedFoodId > 0);
    if (!m_FoodParent.IsActive())
        return;
    LoadUtility::LoadFoodIcon(m_FoodIcon, viewData.m_NeedFoodId);
    m_FoodLevel.SetText(Format(levelString, viewData.m_NeedFoodLevel));
}

void StoryDetailFood::Set(const FoodMasterData& foodData)
{
    LoadUtility::LoadFoodIcon(m_FoodImage, foodData.m_Id);
    SetName("Food", foodData.m_NameKey);
}

void StoryDetailFood::Release()
{
    // Gives back the icon that Set loaded.
    LoadUtility::ReleaseIcon(m_FoodImage);
}
}
