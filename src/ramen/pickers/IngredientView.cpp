/*
 * Builds a row for each ingredient, shows those that pass the filter and passes clicks on as
 * ingredient ids. Set must run before OpenIngredient has a row to find.
 */
#include "ramen/pickers/IngredientView.h"

#include "ramen/pickers/IngredientContent.h"

namespace Kettlemoor
{
IngredientView::IngredientView(Node& node) : ListSheetView(node)
{
    m_Filter.onChanged().Subscribe(*this, [this] { InitFoodType(); });
}

void IngredientView::Set(const std::vector<IngredientViewData>& dataList)
{
    ClearRows();
    for (const IngredientViewData& data : dataList)
    {
        auto& row = m_ContentTemplate.Copy<IngredientContent>(m_ScrollRect.Content(), data);
        row.onOpenIngredient().Subscribe(row, [this, &row] { m_OnOpenIngredient.Publish(row.id()); });
        row.onSelectObserve().Subscribe(row, [this, &row] { m_OnSelectIngredient.Publish(row.id()); });
        m_ContentList.push_back(&row);
    }
    // New rows have not met the filter yet, and its choice may date from an earlier opening.
    InitFoodType();
}

void IngredientView::OpenIngredient(int ingredientId)
{
    for (IngredientContent* row : m_ContentList)
        if (row->id() == ingredientId)
            row->OpenIngredient();
}

void IngredientView::ClearRows()
{
    // These are bare pointers to the rows, so they must not outlast them.
    m_ContentList.clear();
    ListSheetView::ClearRows();
}

void IngredientView::InitFoodType()
{
    for (IngredientContent* row : m_ContentList)
        row->SetActive(m_Filter.Passes(row->type()));
    // Hiding rows changes the length of the list, so it starts from the top again.
    m_ScrollRect.SetVerticalNormalizedPosition(s_Top);
}
}
