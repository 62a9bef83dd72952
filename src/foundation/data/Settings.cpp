#include "foundation/data/Settings.h"

#include "engine/core/ContentError.h"
#include "foundation/data/Json.h"

namespace Kettlemoor
{
namespace Json
{
JSON_RECORD(Settings::Links, storePage, termsJa, privacyJa, privacyEn);
JSON_RECORD(Settings::ServiceIds, interstitialAdId, rewardAdId, attributionKey, consentTestDevices);
JSON_RECORD(Settings, saveKey, saveIv, links, serviceIds, remoteConfig);
}

Settings Settings::Load(const std::string& folder)
{
    const std::string path = folder + "/settings.json";
    auto settings = Json::LoadContent<Settings>(path);
    if (settings.saveKey.size() != 32 || settings.saveIv.size() != 16)
        throw Engine::ContentError(path, "saveKey must have 32 characters and saveIv 16");
    return settings;
}
}
