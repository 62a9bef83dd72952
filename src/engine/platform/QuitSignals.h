#pragma once

#include <thread>

namespace Engine
{
// While this lives, SIGINT, SIGTERM and SIGHUP close the window instead of ending the process, so that the game
// saves. It is made after the window, and there is one at most.
class QuitSignals
{
public:
    QuitSignals();
    ~QuitSignals();

private:
    std::jthread m_Relay;
};
}
