#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/modals/Dialog.h"

namespace Kettlemoor
{
class RecipeCompleteView : public ModalViewBase
{
public:
    using ModalViewBase::ModalViewBase;

    Observable<>& onCloseObserve() { return m_CloseButton.onClickObserve(); }

private:
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
};

using RecipeCompletePresenter = Presenter<RecipeCompleteView>;

// Tells the player that every food in the book can be cooked.
class RecipeComplete : public Dialog<RecipeCompletePresenter>
{
public:
    explicit RecipeComplete(DialogContext& context) : Dialog(context, ModalIndex::RecipeComplete, "RecipeCompleteView")
    {
    }
};
}
