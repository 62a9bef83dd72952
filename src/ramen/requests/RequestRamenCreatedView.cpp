/*
 * Fills the recipe view with the finished ramen, the customer who asked, the base ramen and the
 * ingredients.
 */
#include "ramen/requests/RequestRamenCreatedView.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
void RequestRamenCreatedView::Set(const RequestRamenCreatedViewData& data)
{
    SetLocaizeText(m_Title, "Food", FoodMasterData::NameKeyOf(data.m_CreatedRamenFoodId));
    LoadUtility::LoadRamenImage(m_RamenImage, data.m_CreatedRamenFoodId);
    LoadUtility::LoadCustomerImage(m_RequestCustomerIcon, data.m_RequestCustomerId);
    SetLocaizeText(m_BaseRamenName, "Food", FoodMasterData::NameKeyOf(data.m_BaseRamenFoodId));
    LoadUtility::LoadBaseRamenImage(m_BaseRamenImage, data.m_BaseRamenImageName);

    // The layout has a fixed number of slots. With four slots and two ingredients, slots 0 and 1
    // are filled and 2 and 3 hidden; ingredients beyond the last slot are not shown.
    for (std::size_t index = 0; index < m_IngredientList.size(); ++index)
    {
        Node& ingredient = *m_IngredientList[index];
        ingredient.SetActive(index < data.m_IngredientIdList.size());
        if (!ingredient.IsActive())
            continue;
        // Only the id list has been checked against the index, so the name keys must be at least
        // as many.
        SetLocaizeText(ingredient.Get("m_IngredientName").As<Label>(), "Guzai", data.m_IngredientNamekeyList[index]);
        LoadUtility::LoadGuzaiIcon(ingredient.Get("m_IngredientImage").As<Image>(), data.m_IngredientIdList[index]);
    }
}
}
