/*
 * Wraps the base sheet's opening and closing, and saves the scroll position before the rows are
 * destroyed.
 */
#include "ramen/ListSheetView.h"

namespace Kettlemoor
{
Task<> ListSheetView::Open()
{
    m_ScrollRect.SetVerticalNormalizedPosition(m_ScrollPosition);
    co_await SheetView::Open();
    m_OnOpen.Publish();
}

Task<> ListSheetView::Close()
{
    co_await SheetView::Close();
    m_ScrollPosition = m_ScrollRect.VerticalNormalizedPosition();
    ClearRows();
}
}
