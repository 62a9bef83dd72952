#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/RamenData.h"

namespace Kettlemoor
{
// A place for one ingredient. Filled, it shows the dish and, below that, what the dish gives to the bowl.
class CreateRamenSlot : public Component
{
public:
    explicit CreateRamenSlot(Node& node);

    // It was tapped, empty or filled.
    Observable<>& onSelect() { return m_OnSelect; }

    void Show(const IngredientData& ingredient);

private:
    ButtonBase& m_CookButton = Part<ButtonBase>("m_CookButton");
    ButtonBase& m_CookFood = Part<ButtonBase>("m_CookFood");
    Image& m_FoodImage = Part<Image>("m_FoodImage");
    Image& m_IngredientImage = Part<Image>("m_IngredientImage");
    Subject<> m_OnSelect;
};
}
