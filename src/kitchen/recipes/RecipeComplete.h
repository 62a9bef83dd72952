#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/modals/Dialog.h"

namespace Kettlemoor
{
using RecipeCompleteView = ClosableView<ModalViewBase>;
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
