/*
 * Serves numbers from a table of defaults until the service has started, and from the service
 * afterwards. Init checks the dependencies, hands over the defaults and awaits the fetch. A good
 * fetch leaves the notification of onInitEnd to Activate, while the failing paths notify with
 * false themselves.
 */
#include "services/config/ServiceRemoteConfig.h"

#include "framework/services/ILogger.h"
#include "services/config/RemoteKeys.h"
#include "services/outside/RemoteConfigService.h"

#include <charconv>

namespace Kettlemoor
{
namespace
{
// A key that is read needs a row here. DefaultOf throws for one without, which GetInt would meet
// before the start or on an unreadable text.
constexpr std::pair<std::string_view, int> s_DefaultDic[] = {
    {RemoteKeys::activeAttribution, 1},    {RemoteKeys::rewardDismissTime, 60},  {RemoteKeys::rewardSecondTimeMax, 120},
    {RemoteKeys::rewardSecondTimeMin, 60}, {RemoteKeys::rewardFirstTimeMax, 30}, {RemoteKeys::rewardFirstTimeMin, 15},
};

int DefaultOf(std::string_view key)
{
    for (const auto& [name, value] : s_DefaultDic)
    {
        if (name == key)
            return value;
    }
    throw std::invalid_argument(fmt::format("{} is no key of the remote configuration", key));
}

IRemoteConfigService::Values Defaults()
{
    // The service takes its defaults as texts, so 60 is handed over as "60".
    IRemoteConfigService::Values defaults;
    for (const auto& [name, value] : s_DefaultDic)
        defaults.emplace(name, std::to_string(value));
    return defaults;
}

std::string_view Describe(IRemoteConfigService::FetchEnd failure)
{
    using enum IRemoteConfigService::FetchEnd;
    if (failure == Unfinished)
        return "Retrieval hasn't finished.";
    return failure == Canceled ? "Fetch Canceled." : "Fetch is faulted.";
}
}

Task<> ServiceRemoteConfig::Init()
{
    if (m_IsStarted)
    {
        m_Logger.Log("Remote configuration: already started");
        // A repeated Init fetches nothing but still notifies, for the sake of whoever waits on
        // onInitEnd.
        co_return m_OnInitEnd.Force(true);
    }
    m_IsStarted = ReportAvailable(co_await m_Service.CheckAndFixDependencies(), "Remote configuration", m_Logger);
    if (!m_IsStarted)
        co_return m_OnInitEnd.Force(false);

    co_await m_Service.SetDefaults(Defaults());
    m_Logger.Log("Remote configuration: the defaults are in force");
    // Only the failure is announced here. After true, Activate does it, and a second notification
    // would break the rule of one for each Init.
    if (!co_await Fetch())
        m_OnInitEnd.Force(false);
    m_Logger.Log("Remote configuration: started");
}

std::string ServiceRemoteConfig::GetString(std::string_view key) const
{
    return m_IsStarted ? m_Service.GetValue(key) : std::to_string(DefaultOf(key));
}

// A text that is not a whole number leaves the default in force.
int ServiceRemoteConfig::GetInt(std::string_view key) const
{
    const std::string text = GetString(key);
    const char* const end = text.data() + text.size();
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must have been read. "60" gives 60, but "60.5" stops at the point and gives
    // the default, as does an empty text.
    return error == std::errc() && stop == end ? static_cast<int>(value) : DefaultOf(key);
}

// True if there are new values, whose activation has then begun.
Task<bool> ServiceRemoteConfig::Fetch()
{
    m_Logger.Log("Fetching data...");
    if (const auto end = co_await m_Service.Fetch(TimeSpan()); end != IRemoteConfigService::FetchEnd::Completed)
    {
        m_Logger.Log(Describe(end));
        co_return false;
    }
    m_Logger.Log("Remote configuration: the fetch has ended");
    // An exception ends in false like other failures, so Init still gets to notify.
    try
    {
        // Completed says only that the fetch has ended. Whether it brought values is told by
        // isSuccess.
        if (const auto info = m_Service.fetchInfo(); info.isSuccess)
        {
            Activate(info.fetchTime).Forget();
            co_return true;
        }
        m_Logger.Log("Remote configuration: the fetch failed");
    }
    catch (const std::exception& failure)
    {
        m_Logger.Log("{} : ¥n{}", failure.what(), "ServiceRemoteConfig::Fetch");
    }
    co_return false;
}

Task<> ServiceRemoteConfig::Activate(DateTime fetchTime)
{
    // Listeners read their values when notified, so the activation has to be over first.
    co_await m_Service.Activate();
    m_Logger.Log("Remote data loaded and ready for use. Last fetch time {}.", fetchTime.Digits());
    m_OnInitEnd.Force(true);
}
}
