/*
 * Switches a slot between its empty button and its filled dish, and reports a tap on either as the
 * same event.
 */
#include "ramen/create/CreateRamenSlot.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
CreateRamenSlot::CreateRamenSlot(Node& node) : Component(node)
{
    m_OnSelect.Relay(*this, m_CookButton.onClickObserve());
    m_OnSelect.Relay(*this, m_CookFood.onClickObserve());
}

void CreateRamenSlot::Show(const IngredientData& ingredient)
{
    m_CookButton.SetActive(ingredient.IsEmpty());
    m_CookFood.SetActive(!ingredient.IsEmpty());
    if (ingredient.IsEmpty())
        return;
    // The dish is looked up by food id, the ingredient by its own.
    LoadUtility::LoadFoodIcon(m_FoodImage, ingredient.m_FoodId);
    LoadUtility::LoadGuzaiIcon(m_IngredientImage, ingredient.m_Id);
}
}
