#include "debug/menu/DebugKey.h"

#include "engine/core/Log.h"
#include "engine/scene/InputRouter.h"
#include "foundation/contracts/Story.h"
#include "foundation/data/ScreenIndex.h"
#include "foundation/save/LoadChecker.h"
#include "framework/modals/ModalStateChanger.h"

namespace Kettlemoor
{
void DebugKey::Tick()
{
    if (!m_IsEnabled || !m_Input.WasPressed(Engine::Key::F1) || !m_LoadChecker.IsLoadEnd())
        return;
    // The tutorial is a dialog too: an effect that closed it would leave the game held back for good.
    if (m_TutorialChecker.isTutorial)
        Engine::Log::Write("the debug menu opens once the tutorial is over");
    else
        m_Changer.Push(ModalIndex::Debug);
}
}
