/*
 * Lists the bases for the workbench, joining its view of them with the recipes at each opening. A
 * choice runs from the view's row through onSelect to this modal's own observable, and then the
 * modal closes itself.
 */
#include "ramen/pickers/BaseRamenRecipeModal.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/data/SoundNameKeys.h"
#include "ramen/create/CreateRamenManager.h"

namespace Kettlemoor
{
BaseRamenRecipeModal::BaseRamenRecipeModal(DialogContext& context, const CreateRamenManager& workbench,
                                           IRecipeManager& recipes)
    : Dialog(context, ModalIndex::BaseRamen, "BaseRamenRecipeView"), m_CreateRamenManager(workbench),
      m_RecipeManager(recipes)
{
}

Task<> BaseRamenRecipeModal::Begin()
{
    return m_Presenter.Open(m_CreateRamenManager.CreateBaseRamenViewDataList(m_RecipeManager.CreateViewDataList()));
}

void BaseRamenRecipeModal::Connect(View& view)
{
    view.onSelect().Subscribe(*this, [this](int baseRamenId) {
        // The id goes out before the modal is popped, so listeners are told while it is still on
        // the stack.
        m_OnSelect.Publish(baseRamenId);
        Dismiss();
    });
}

void BaseRamenRecipeModal::Dismiss()
{
    // A choice closes through here too, so it makes the same click as a plain dismissal.
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_Changer.Pop();
}
}
