/*
 * Shows a needed food and whether its level is reached, and publishes its id on a click.
 */
#include "kitchen/recipes/NeedFoodView.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
NeedFoodView::NeedFoodView(Node& node) : Component(node)
{
    // The id is read at the click, so one subscription serves every later Set.
    m_FoodIcon.onClickObserve().Subscribe(*this, [this] { m_OnClick.Publish(m_FoodId); });
}

void NeedFoodView::Set(const RecipeViewNeedFoodData& data, std::string_view levelBaseString, bool enableNeedFoodCook)
{
    m_FoodId = data.m_NeedFood.m_Id;
    SetActive(m_FoodId != FoodMasterData::emptyId);
    // An empty entry stops here, before an icon is loaded for it.
    if (!IsActive())
        return;

    LoadUtility::LoadFoodIcon(m_FoodImage, m_FoodId);
    m_FoodImage.color = data.m_EnableCook ? Engine::Color() : m_DisableNeedFoodImageColor;
    m_FoodIcon.GetNode().SetName(Format("Food {0}", m_FoodId));
    m_FoodIcon.SetInteractable(data.m_EnableCook && enableNeedFoodCook);

    // Needing level 5, level 3 shows the tag if the food can be cooked, and level 5 shows the
    // mark.
    const bool isEnough = data.m_NowLevel >= data.m_NeedFood.m_Level;
    m_LevelText.SetText(Format(levelBaseString, data.m_NeedFood.m_Level));
    m_LevelTag.SetActive(data.m_EnableCook && !isEnough);
    m_EnoughMark.SetActive(isEnough);
}
}
