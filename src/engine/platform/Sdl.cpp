#include "engine/platform/Sdl.h"

#include "engine/core/Log.h"

#include <fcntl.h>

#include <stdexcept>

namespace Engine::Sdl
{
void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

Subsystem::Subsystem(Uint32 flag) : m_Flag(flag)
{
    // SDL would otherwise take over some signals, and whether they end the process is not its business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const Hush hush;
    m_IsRunning = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem()
{
    if (m_IsRunning)
        SDL_QuitSubSystem(m_Flag);
}

Hush::Hush() : m_StandardError(Log::IsVerbose() ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
{
    const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (m_StandardError.IsOpen() && nowhere.IsOpen())
        dup2(nowhere.Number(), STDERR_FILENO);
}

Hush::~Hush()
{
    if (m_StandardError.IsOpen())
        dup2(m_StandardError.Number(), STDERR_FILENO);
}
}
