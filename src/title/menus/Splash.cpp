/*
 * Asks for the title menu when the view reports that it is done.
 */
#include "title/menus/Splash.h"

#include "framework/menus/MenuStateChanger.h"
#include "framework/services/ILogger.h"

namespace Kettlemoor
{
// The title opens beneath it while it fades.
Task<> Splash::Close()
{
    co_await NextFrame();
    // Not awaited, so the menu counts as closed while the view still plays its way out.
    m_Presenter.Close().Forget();
}

void Splash::Connect(SplashView& view)
{
    view.onStartObserve().Subscribe(*this, [this] {
        m_Logger.Log("Splash OnStartObserve Title");
        m_MenuChanger.ChangeIndex(MenuIndex::Title);
    });
}
}
