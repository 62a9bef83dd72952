#pragma once

#include "foundation/contracts/Services.h"

namespace Kettlemoor
{
class INotificationCenter;

// Reminds a player who has left that the shop has filled up.
class LocalPushNotification : public ILocalPushNotification, public Owner
{
public:
    LocalPushNotification(INotificationCenter& center, const IClock& clock) : m_Center(center), m_Clock(clock) {}

    // Ends with the answer, whatever it is.
    Task<> RequestPermission() override;
    void RegisterChannel(const std::string& channelId, const std::string& title,
                         const std::string& description) override;
    void AllClear() override;
    void AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                     const std::string& channelId) override;

private:
    INotificationCenter& m_Center;
    const IClock& m_Clock;
};
}
