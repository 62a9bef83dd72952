#pragma once

#include "framework/modals/Dialog.h"
#include "ramen/pickers/IngredientView.h"

namespace Kettlemoor
{
class CreateRamenManager;
class IngredientRepository;
class IRecipeManager;

using IngredientPresenter = Presenter<IngredientView>;

// Offers an ingredient from each dish that the shop can cook. One that is new must be opened first, which is free.
class IngredientModal : public Dialog<IngredientPresenter>
{
public:
    IngredientModal(DialogContext& context, const CreateRamenManager& workbench, IRecipeManager& recipes,
                    IngredientRepository& repository);

    Observable<IngredientData>& onSelectIngredient() { return m_OnSelectIngredient; }

    Task<> Begin() override;

private:
    void Connect(View& view) override;

    const CreateRamenManager& m_CreateRamenManager;
    IRecipeManager& m_RecipeManager;
    IngredientRepository& m_Repository;
    Subject<IngredientData> m_OnSelectIngredient;
};
}
