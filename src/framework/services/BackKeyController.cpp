/*
 * Publishes a press of the back key on a tick, provided the controller is switched on.
 */
#include "framework/services/BackKeyController.h"

#include "engine/scene/InputRouter.h"

namespace Pendral
{
void BackKeyController::Tick()
{
    if (m_IsEnable && m_Input.WasPressed(Engine::Key::Back))
        m_OnBack.Publish();
}
}
