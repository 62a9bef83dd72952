/*
 * Fills in notices and destroys them once they have played out. The manager copies a template,
 * calls the view's setter where it has one, and from then on Update watches the animator until the
 * end state is over. Picture notices load an icon and then share one last step that binds the name
 * and starts the movement.
 */
#include "game/notices/NoticeViews.h"

#include "engine/animation/Animator.h"
#include "foundation/LoadUtility.h"
#include "foundation/ViewKit.h"
#include "foundation/data/CustomerData.h"
#include "foundation/data/RamenData.h"

namespace Kettlemoor
{
NoticeView::NoticeView(Node& node, std::string_view endState)
    : Component(node), m_Animator(node.As<Animator>()), m_EndState(endState)
{
}

void NoticeView::Update()
{
    // Both tests are needed: a picture notice also comes to the end of "MoveIn", but must stay
    // until "MoveOut" has ended.
    if (m_Animator.StateName() == m_EndState && m_Animator.HasEnded())
        GetNode().Destroy();
}

void NewFacilityInformation::SetLocalizeEntry(std::string_view localizeEntry)
{
    Part<Label>("m_Text").Bind("UI", localizeEntry);
}

void StaminaRecover::Init(std::string_view localizeEntry)
{
    Part<Label>("m_Text").Bind("UI", localizeEntry);
}

void RamenHintPointGetInformationView::Init(std::string getPointText)
{
    Part<Label>("m_PointText").SetText(std::move(getPointText));
}

PictureNoticeView::PictureNoticeView(Node& node) : NoticeView(node, "MoveOut"), m_Icon(Part<Image>("m_Icon")) {}

void PictureNoticeView::Init(const FoodMasterData& food)
{
    LoadUtility::LoadFoodIcon(m_Icon, food.m_Id);
    MoveIn("Food", food.m_NameKey);
}

void PictureNoticeView::Init(const CustomerMasterData& customer)
{
    LoadUtility::LoadCustomerInformationIcon(m_Icon, customer.m_Id);
    MoveIn("CharName", customer.m_Name);
}

void PictureNoticeView::Init(const StoryTriggerData& story)
{
    // The picture is that of the story's character, while the text is the story's title.
    LoadUtility::LoadCustomerInformationIcon(m_Icon, story.m_CharacterId);
    MoveIn("Episode", story.m_StoryTitle);
}

void PictureNoticeView::Init(const RequestRamenData& request)
{
    LoadUtility::LoadCustomerInformationIcon(m_Icon, request.m_CustomerId);
    MoveIn("Ramen", request.m_RequestName);
}

void PictureNoticeView::MoveIn(std::string_view table, std::string_view nameEntry)
{
    Part<Label>("m_NameText").Bind(table, nameEntry);
    // Started last, after the icon has been requested and the name bound.
    m_Animator.Play("MoveIn");
}
}
