#include "ramen/pickers/IngredientView.h"

#include "foundation/data/SoundNameKeys.h"
#include "framework/controls/ToggleBase.h"
#include "ramen/pickers/IngredientContent.h"

namespace Kettlemoor
{
IngredientView::IngredientView(Node& node) : ListSheetView(node)
{
    // Each tab is named after the type that it selects.
    for (const FoodType type :
         {FoodType::All, FoodType::Rice, FoodType::MainDish, FoodType::SideDish, FoodType::DrinkAndDessert})
    {
        ToggleBase& tab = Part("m_FoodToggleList").Get(ToString(type)).As<ToggleBase>();
        tab.onClickObserve().Subscribe(*this, [this] { m_AudioPlayer.Sound(SoundNameKeys::seClick); });
        tab.onValueChanged().Subscribe(*this, [this, type](bool isOn) {
            if (isOn)
                InitFoodType(type);
        });
    }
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
    InitFoodType(m_SelectFoodType);
}

void IngredientView::OpenIngredient(int ingredientId)
{
    for (IngredientContent* row : m_ContentList)
        if (row->id() == ingredientId)
            row->OpenIngredient();
}

void IngredientView::ClearRows()
{
    m_ContentList.clear();
    ListSheetView::ClearRows();
}

void IngredientView::InitFoodType(FoodType foodType)
{
    m_SelectFoodType = foodType;
    for (IngredientContent* row : m_ContentList)
        row->SetActive(foodType == FoodType::All || foodType == row->type());
    m_ScrollRect.SetVerticalNormalizedPosition(s_Top);
}
}
