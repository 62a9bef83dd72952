#pragma once

#include "framework/modals/Dialog.h"
#include "game/hint/HintView.h"

namespace Kettlemoor
{
// The hint that the dialog shows next.
struct HintRepository
{
    StoryNeedFoodData needFoodData{.m_FoodId = 1, .m_NeedLevel = 1};
};

using HintPresenter = Presenter<HintView>;

// Shows the dish, and the level of it, that a regular's next story is waiting for.
class Hint : public Dialog<HintPresenter>
{
public:
    Hint(DialogContext& context, const HintRepository& repository, ILocalizeController& localizeController);

    Task<> Begin() override;

private:
    const HintRepository& m_HintRepository;
    ILocalizeController& m_LocalizeController;
};
}
