/*
 * Loads the "Food" text table before the view opens on the repository's hint, because the view
 * takes the dish's name from it.
 */
#include "game/hint/Hint.h"

#include "foundation/data/ScreenIndex.h"

namespace Kettlemoor
{
Hint::Hint(DialogContext& context, const HintRepository& repository, ILocalizeController& localizeController)
    : Dialog(context, ModalIndex::Hint, "HintView"), m_HintRepository(repository),
      m_LocalizeController(localizeController)
{
}

Task<> Hint::Begin()
{
    co_await m_LocalizeController.PreloadTable("Food");
    co_await m_Presenter.Open(m_HintRepository.needFoodData);
}
}
