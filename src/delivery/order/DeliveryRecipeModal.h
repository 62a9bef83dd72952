#pragma once

#include "framework/modals/Dialog.h"
#include "kitchen/recipes/RecipeView.h"

namespace Kettlemoor
{
class IRecipeManager;

class IDeliveryRecipeModal
{
public:
    virtual ~IDeliveryRecipeModal() = default;

    // The id of the food picked.
    virtual Observable<int>& onSelect() = 0;
};

using DeliveryRecipePresenter = Presenter<RecipeView>;

// The recipe book's list, opened over the order sheet to pick a dish from.
class DeliveryRecipeModal : public Dialog<DeliveryRecipePresenter>, public IDeliveryRecipeModal
{
public:
    DeliveryRecipeModal(DialogContext& context, IRecipeManager& recipeManager);

    Observable<int>& onSelect() override { return m_OnSelect; }

    Task<> Begin() override;

private:
    void Connect(RecipeView& view) override;

    IRecipeManager& m_RecipeManager;
    Subject<int> m_OnSelect;
};
}
