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
    if (m_Animator.StateName() == m_EndState && m_Animator.HasEnded())
        GetNode().Destroy();
}

EntryNoticeView::EntryNoticeView(Node& node, std::string_view localizeEntry) : NoticeView(node)
{
    Part<Label>("m_Text").Bind("UI", localizeEntry);
}

RamenHintPointGetInformationView::RamenHintPointGetInformationView(Node& node, std::string getPointText)
    : NoticeView(node)
{
    Part<Label>("m_PointText").SetText(std::move(getPointText));
}

PictureNoticeView::PictureNoticeView(Node& node, std::string_view table, std::string_view entry)
    : NoticeView(node, "MoveOut"), m_Icon(Part<Image>("m_Icon"))
{
    Part<Label>("m_NameText").Bind(table, entry);
    m_Animator.Play("MoveIn");
}

PictureNoticeView::PictureNoticeView(Node& node, const FoodMasterData& food)
    : PictureNoticeView(node, "Food", food.m_NameKey)
{
    LoadUtility::LoadFoodIcon(m_Icon, food.m_Id);
}

PictureNoticeView::PictureNoticeView(Node& node, const CustomerMasterData& customer)
    : PictureNoticeView(node, "CharName", customer.m_Name)
{
    LoadUtility::LoadCustomerInformationIcon(m_Icon, customer.m_Id);
}

PictureNoticeView::PictureNoticeView(Node& node, const StoryTriggerData& story)
    : PictureNoticeView(node, "Episode", story.m_StoryTitle)
{
    LoadUtility::LoadCustomerInformationIcon(m_Icon, story.m_CharacterId);
}

PictureNoticeView::PictureNoticeView(Node& node, const RequestRamenData& request)
    : PictureNoticeView(node, "Ramen", request.m_RequestName)
{
    LoadUtility::LoadCustomerInformationIcon(m_Icon, request.m_CustomerId);
}
}
