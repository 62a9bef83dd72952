/*
 * Republishes clicks, dropping those within the span after the last accepted one; a dropped click
 * does not extend it.
 */
#include "framework/controls/ButtonBase.h"

namespace Pendral
{
void ButtonBase::Start()
{
    onClick().Subscribe(*this, [this, span = m_EnableSpan / 1000.0] {
        const double now = Engine::Scheduler::Current().Time();
        if (now < m_ReadyTime)
            return;
        m_ReadyTime = now + span;
        m_OnClickObserve.Publish();
    });
}
}
