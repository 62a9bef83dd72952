#pragma once

#include "foundation/Prelude.h"

namespace Engine
{
class InputRouter;
}

namespace Kettlemoor
{
class ILoadChecker;
struct TutorialChecker;

// F1, which opens the debug menu over the shop or any of its dialogs. It does nothing unless it is enabled.
class DebugKey
{
public:
    DebugKey(bool isEnabled, const Engine::InputRouter& input, IModalStateChanger& changer,
             const ILoadChecker& loadChecker, const TutorialChecker& tutorialChecker)
        : m_IsEnabled(isEnabled), m_Input(input), m_Changer(changer), m_LoadChecker(loadChecker),
          m_TutorialChecker(tutorialChecker)
    {
    }

    void Tick();

private:
    const bool m_IsEnabled;
    const Engine::InputRouter& m_Input;
    IModalStateChanger& m_Changer;
    const ILoadChecker& m_LoadChecker;
    const TutorialChecker& m_TutorialChecker;
};
}
