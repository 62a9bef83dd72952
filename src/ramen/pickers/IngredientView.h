#pragma once

#include "foundation/data/RamenViewData.h"
#include "framework/audio/IAudioPlayer.h"
#include "ramen/ListSheetView.h"

namespace Kettlemoor
{
class IngredientContent;

// The ingredients under a filter by kind of dish, which stays in force from one opening to the next.
class IngredientView : public ListSheetView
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
    void InitFoodType(FoodType foodType);

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    Subject<int> m_OnSelectIngredient;
    Subject<int> m_OnOpenIngredient;
    std::vector<IngredientContent*> m_ContentList;
    FoodType m_SelectFoodType = FoodType::All;
};
}
