/*
 * Restores the scroll position before the sheet moves in and saves it after the sheet has moved
 * out.
 */
#include "framework/views/ListSheetView.h"

namespace Pendral
{
Task<> ListSheetView::Open()
{
    m_ScrollRect.SetVerticalNormalizedPosition(m_ScrollPosition);
    co_await ModalViewBase::Open();
    m_OnOpen.Publish();
}

Task<> ListSheetView::Close()
{
    co_await ModalViewBase::Close();
    // Must be read before ClearRows() removes the content that it is measured against.
    m_ScrollPosition = m_ScrollRect.VerticalNormalizedPosition();
    ClearRows();
}
}
