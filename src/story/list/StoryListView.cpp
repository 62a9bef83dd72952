/*
 * Draws the list of storytellers and turns clicks into one stream of customer ids. Set hands each
 * entry the record that carries its own id, so the entries placed in the view decide who appears,
 * not the data. The main story has its own button and mark and takes the same route by its own id.
 */
#include "story/list/StoryListView.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
// Somebody without stories is never met.
StoryListViewData RecordOf(const std::vector<StoryListViewData>& viewDataList, int customerId)
{
    const auto found = std::ranges::find(viewDataList, customerId, &StoryListViewData::m_CustomerId);
    return found != viewDataList.end() ? *found : StoryListViewData{};
}
}

StoryListCustomer::StoryListCustomer(Node& node) : Component(node)
{
    node.SetName(Format("Customer{0}", m_Id));
    m_Button.onClickObserve().Subscribe(*this, [this] {
        // Hidden at once, without waiting for new data from Set.
        m_NewImage.SetActive(false);
        m_OnClick.Publish(m_Id);
    });
}

void StoryListCustomer::SetData(const StoryListViewData& viewData)
{
    const bool isMet = viewData.m_Enable;
    m_EnableParent.SetActive(isMet);
    m_DisableParent.SetActive(!isMet);
    // Somebody unmet cannot be chosen, and the marks below stay hidden even if their flags are
    // set.
    m_Button.SetInteractable(isMet);
    m_NewImage.SetActive(isMet && viewData.m_NewFlag);
    m_CompleteImage.SetActive(isMet && viewData.m_CompleteFlag);
    if (isMet)
        SetName("CharName", viewData.m_CustomerNameKey);
    else
        m_CharacterName.SetText("???");
}

StoryListView::StoryListView(Node& node) : ModalViewBase(node)
{
    m_MainButton.onClickObserve().Subscribe(*this, [this] { m_OnSelect.Publish(StoryEntity::mainStoryId); });
    for (StoryListCustomer* customer : m_CustomerList)
        m_OnSelect.Relay(*this, customer->onClick());
}

void StoryListView::Set(const std::vector<StoryListViewData>& viewDataList)
{
    for (StoryListCustomer* customer : m_CustomerList)
        customer->SetData(RecordOf(viewDataList, customer->id()));
    m_CompleteImage.SetActive(RecordOf(viewDataList, StoryEntity::mainStoryId).m_CompleteFlag);
}
}
