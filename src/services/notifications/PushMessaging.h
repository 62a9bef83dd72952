#pragma once

#include "foundation/contracts/Services.h"

namespace Kettlemoor
{
class IMessagingService;

// Registers for push messages, once in a process. What arrives is only noted in the log.
class PushMessaging : public IPushMessaging, public Owner
{
public:
    PushMessaging(IMessagingService& service, ILogger& logger) : m_Service(service), m_Logger(logger) {}

    Task<> Init() override;

private:
    IMessagingService& m_Service;
    ILogger& m_Logger;
    bool m_IsStarted = false;
};
}
