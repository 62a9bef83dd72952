#pragma once

#include "foundation/FoodTypeFilter.h"
#include "foundation/ViewKit.h"
#include "foundation/data/RamenViewData.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/views/ListSheetView.h"

namespace Kettlemoor
{
class IngredientContent;

// The ingredients under a filter by kind of dish, which stays in force from one opening to the next.
class IngredientView : public Pendral::ListSheetView
{
public:
    explicit IngredientView(Node& node);

    // Both carry the ingredient's id.
    Observable<int>& onSelectIngredient() { return m_OnSelectIngredient; }
    Observable<int>& onOpenIngredient() { return m_OnOpenIngredient; }

    void Set(const std::vector<IngredientViewData>& dataList);
    void OpenIngredient(int ingredientId);

private:
    void ClearRows() override;
    void InitFoodType();

    FoodTypeFilter& m_Filter = Attach<FoodTypeFilter>("m_FoodToggleList");
    Subject<int> m_OnSelectIngredient;
    Subject<int> m_OnOpenIngredient;
    std::vector<IngredientContent*> m_ContentList;
};
}
