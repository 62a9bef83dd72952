/*
 * Offers the recipe list as a picker: a tap on a food publishes its id and closes the list.
 */
#include "delivery/order/DeliveryRecipeModal.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
DeliveryRecipeModal::DeliveryRecipeModal(DialogContext& context, IRecipeManager& recipeManager)
    : Dialog(context, ModalIndex::DeliveryRecipe, "RecipeView"), m_RecipeManager(recipeManager)
{
}

Task<> DeliveryRecipeModal::Begin()
{
    co_await m_Presenter.CreateView();
    // The view has to exist before it can be filled, and is filled before it opens.
    m_Presenter.view()->InitDelivery(m_RecipeManager.CreateViewDataList());
    co_await m_Presenter.Open();
}

void DeliveryRecipeModal::Connect(RecipeView& view)
{
    view.onOpenDetail().Subscribe(*this, [this](const FoodMasterData& food) {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        // Published before the pop, so the choice is handed over before the list starts to go.
        m_OnSelect.Publish(food.m_Id);
        m_Changer.Pop();
    });
}
}
