/*
 * Lists the ingredients for the workbench and handles the two taps a row can give. Opening an
 * ingredient changes the repository and leaves the modal up, while choosing one publishes its data
 * and closes the modal.
 */
#include "ramen/pickers/IngredientModal.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/data/SoundNameKeys.h"
#include "ramen/create/CreateRamenManager.h"
#include "ramen/pickers/IngredientRepository.h"

namespace Kettlemoor
{
IngredientModal::IngredientModal(DialogContext& context, const CreateRamenManager& workbench, IRecipeManager& recipes,
                                 IngredientRepository& repository)
    : Dialog(context, ModalIndex::Ingredient, "IngredientView"), m_CreateRamenManager(workbench),
      m_RecipeManager(recipes), m_Repository(repository)
{
}

Task<> IngredientModal::Begin()
{
    return m_Presenter.Open(m_CreateRamenManager.CreateIngredientViewDataList(m_RecipeManager.CreateViewDataList()));
}

void IngredientModal::Connect(View& view)
{
    view.onOpenIngredient().Subscribe(*this, [this, &view](int id) {
        // The repository keeps the opening and the view only shows it on the row already there, so
        // both calls are needed.
        m_Repository.Open(id);
        view.OpenIngredient(id);
        m_AudioPlayer.Sound(SoundNameKeys::seIngredientGet);
    });
    view.onSelectIngredient().Subscribe(*this, [this](int id) {
        // Listeners get the repository's data for the ingredient, not the bare id from the row,
        // and they get it before the modal is popped.
        m_OnSelectIngredient.Publish(m_Repository.GetData(id));
        m_Changer.Pop();
    });
}
}
