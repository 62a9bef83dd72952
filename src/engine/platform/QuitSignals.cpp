#include "engine/platform/QuitSignals.h"

#include <SDL.h>
#include <semaphore.h>

#include <csignal>

namespace Engine
{
namespace
{
// A handler may do next to nothing, and could not wake a sleeping window. It may post this, for a thread that can.
sem_t s_Signalled;

void Catch(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void Relay(std::stop_token stop)
{
    while (!stop.stop_requested())
    {
        SDL_Event quit{SDL_QUIT};
        if (sem_wait(&s_Signalled) == 0 && !stop.stop_requested())
            SDL_PushEvent(&quit);
    }
}
}

QuitSignals::QuitSignals()
{
    sem_init(&s_Signalled, 0, 0);
    m_Relay = std::jthread(Relay);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        Catch(signal, [](int) { sem_post(&s_Signalled); });
    // The same Ctrl-C may have ended whatever reads the log, and a line written to it must not cost the save.
    Catch(SIGPIPE, [](int) {});
}

// The handlers stay, so that a second signal does not cut short an exit that is under way.
QuitSignals::~QuitSignals()
{
    m_Relay.request_stop();
    sem_post(&s_Signalled);
}
}
