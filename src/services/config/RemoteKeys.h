#pragma once

#include <string_view>

// The names of the remote configuration's values.
namespace Kettlemoor::RemoteKeys
{
// 1 is on, and anything else off.
inline constexpr std::string_view activeAttribution = "ACTIVE_ATTRIBUTION";

// The television's times, in seconds. A maximum is never drawn.
inline constexpr std::string_view rewardDismissTime = "AD_REWARD_DISMISS_TIME";
inline constexpr std::string_view rewardSecondTimeMax = "AD_REWARD_SECOND_TIME_MAX";
inline constexpr std::string_view rewardSecondTimeMin = "AD_REWARD_SECOND_TIME_MIN";
inline constexpr std::string_view rewardFirstTimeMax = "AD_REWARD_FIRST_TIME_MAX";
inline constexpr std::string_view rewardFirstTimeMin = "AD_REWARD_FIRST_TIME_MIN";
}
