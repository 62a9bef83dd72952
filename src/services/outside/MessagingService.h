#pragma once

#include "services/outside/OutsideService.h"

namespace Kettlemoor
{
// Brings messages from a server.
class IMessagingService : public IOutsideService
{
public:
    // The registration token, which is a secret.
    virtual Observable<std::string>& onTokenReceived() = 0;
    // The sender.
    virtual Observable<std::string>& onMessageReceived() = 0;
};

// Registers nowhere, so nothing ever arrives.
class LocalMessagingService : public LocalService<IMessagingService>
{
public:
    Observable<std::string>& onTokenReceived() override { return m_OnTokenReceived; }
    Observable<std::string>& onMessageReceived() override { return m_OnMessageReceived; }

protected:
    Subject<std::string> m_OnTokenReceived;
    Subject<std::string> m_OnMessageReceived;
};
}
