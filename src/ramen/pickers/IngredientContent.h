#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/RamenViewData.h"

namespace Kettlemoor
{
// A dish, and beside it its ingredient: under a cover until it is opened, then there to be chosen.
// The mask of a blocked row takes the taps for both.
class IngredientContent : public Component
{
public:
    IngredientContent(Node& node, const IngredientViewData& data);

    Observable<>& onSelectObserve() { return m_SelectButton.onClickObserve(); }
    Observable<>& onOpenIngredient() { return m_OpenButton.onClickObserve(); }
    int id() const { return m_Id; }
    FoodType type() const { return m_Type; }

    // Whisks the cover off.
    void OpenIngredient();

private:
    void ShowOpen(bool isOpen);

    ButtonBase& m_SelectButton = Part<ButtonBase>("m_SelectButton");
    ButtonBase& m_OpenButton = Part<ButtonBase>("m_OpenButton");
    int m_Id;
    FoodType m_Type;
};
}
