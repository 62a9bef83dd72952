/*
 * Guards the covering and uncovering of the screen with one flag: Start() does nothing while it is
 * set, and End() nothing while it is clear.
 */
#include "framework/transition/Transition.h"

#include "framework/services/ILogger.h"

namespace Pendral
{
Task<> Transition::Start()
{
    if (!std::exchange(m_IsTransitioning, true))
        co_await m_Presenter.Start();
}

Task<> Transition::End()
{
    if (!m_IsTransitioning)
        co_return;
    m_Logger.Log("Transition End");
    co_await m_Presenter.End();
    // Cleared only after the uncovering, so a Start() that comes during it is ignored.
    m_IsTransitioning = false;
}
}
