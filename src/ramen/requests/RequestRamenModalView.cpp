/*
 * Shows the requests under two tabs. Set stores the data, builds the rows of both lists and then
 * shows the tab that was last chosen; a change of tab only switches between lists already built. A
 * click on a row of either kind publishes its detail data through m_OnOpenNext.
 */
#include "ramen/requests/RequestRamenModalView.h"

#include "foundation/data/SoundNameKeys.h"
#include "framework/controls/ToggleBase.h"
#include "ramen/requests/RequestRamenContent.h"

namespace Kettlemoor
{
RequestRamenModalView::RequestRamenModalView(Node& node) : ListSheetView(node)
{
    for (const auto& [id, status] : {std::pair("IncompleteTab", DevelopmentStatus::Incomplete),
                                     std::pair("CompleteTab", DevelopmentStatus::Complete)})
    {
        Part<ToggleBase>(id).onValueChanged().Subscribe(*this, [this, status](bool isOn) {
            // The tab being left reports a change too. Acting on it would select the wrong list
            // and sound a second click.
            if (!isOn)
                return;
            m_AudioPlayer.Sound(SoundNameKeys::seClick);
            InitDevelopentStatus(status);
        });
    }
}

void RequestRamenModalView::Set(RequestRamenViewData data)
{
    // Stored first, because the two calls below read m_Data and not the argument.
    m_Data = std::move(data);
    InitContents();
    InitDevelopentStatus(m_SelectStatus);
}

void RequestRamenModalView::ClearRows()
{
    ListSheetView::ClearRows();
    m_CreatedScrollRect.Content().DestroyChildren();
}

void RequestRamenModalView::InitContents()
{
    ClearRows();
    for (const RequestRamenDetailData& row : m_Data.m_DetailList)
    {
        if (row.m_IsCreated)
        {
            auto& content =
                m_CreatedContentTemplate.Copy<RequestRamenCreatedContent>(m_CreatedScrollRect.Content(), row);
            // The row is captured by value, since the loop's reference points into m_Data, which
            // the next Set replaces.
            content.onConfirmObserve().Subscribe(content, [this, row] { m_OnOpenNext.Publish(row); });
        }
        else
        {
            auto& content = m_ContentTemplate.Copy<RequestRamenContent>(m_ScrollRect.Content(), row);
            content.onMakeObserve().Subscribe(content, [this, row] { m_OnOpenNext.Publish(row); });
        }
    }
}

void RequestRamenModalView::InitDevelopentStatus(DevelopmentStatus status)
{
    m_SelectStatus = status;
    SetNoDataText();
    m_ScrollRect.SetActive(status == DevelopmentStatus::Incomplete);
    m_CreatedScrollRect.SetActive(status == DevelopmentStatus::Complete);
    m_CreatedScrollRect.SetVerticalNormalizedPosition(s_Top);
    m_ScrollRect.SetVerticalNormalizedPosition(s_Top);
}

void RequestRamenModalView::SetNoDataText()
{
    const bool showsOpen = m_SelectStatus == DevelopmentStatus::Incomplete;
    const bool isEmpty = !(showsOpen ? m_Data.m_HasRequestData : m_Data.m_HasCreateData);
    // With five requests, all received and developed, the open tab shows the completion notice. If
    // only three have been received and all three are developed, it shows the plain empty text,
    // since more are to come.
    const bool isAllDone = showsOpen && isEmpty && m_Data.m_IsAllRequested;
    m_RamenRequestComplete.SetActive(isAllDone);
    m_NoData.SetActive(isEmpty && !isAllDone);
    m_NoDataText.Bind("UI", showsOpen ? "STR_CREATE_RAMEN_REQUEST_NOTHING" : "STR_CREATE_RAMEN_NO_SUCCESS");
}
}
