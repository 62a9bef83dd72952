#pragma once

#include "framework/modals/Dialog.h"
#include "ramen/pickers/BaseRamenRecipeView.h"

namespace Kettlemoor
{
class CreateRamenManager;
class IRecipeManager;

using BaseRamenRecipePresenter = Presenter<BaseRamenRecipeView>;

// Offers the bases that the shop can cook, and closes as soon as one is chosen.
class BaseRamenRecipeModal : public Dialog<BaseRamenRecipePresenter>
{
public:
    BaseRamenRecipeModal(DialogContext& context, const CreateRamenManager& workbench, IRecipeManager& recipes);

    // The base's id.
    Observable<int>& onSelect() { return m_OnSelect; }

    Task<> Begin() override;

private:
    void Connect(View& view) override;
    void Dismiss() override;

    const CreateRamenManager& m_CreateRamenManager;
    IRecipeManager& m_RecipeManager;
    Subject<int> m_OnSelect;
};
}
