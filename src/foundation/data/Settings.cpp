/*
 * Loads settings.json from a folder, turning remote values into text before the record is read and
 * checking the key lengths afterwards. Either step works on the whole file, so a caller gets
 * complete settings or an exception.
 */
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

namespace
{
// A remote value of the wrong type is for its reader to pass over; it must not keep the game from starting.
Json::Value WithRemoteValuesAsTexts(Json::Value json)
{
    // The parameter is a copy, so the caller's document stays unchanged. A number 5 becomes the
    // text "5" and true becomes "true", while a string is taken as it is, because dump would add
    // quotes.
    if (json.contains("remoteConfig"))
    {
        for (Json::Value& value : json["remoteConfig"])
            value = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return json;
}
}

Settings Settings::Load(const std::string& folder)
{
    const std::string path = folder + "/settings.json";
    Settings settings;
    Json::ReadContent(path, [&](Json::Reader& reader, const Json::Value& json) {
        reader.Read(WithRemoteValuesAsTexts(json), settings);
    });
    // size() counts bytes, so a character outside ASCII counts more than once in UTF-8.
    if (settings.saveKey.size() != 32 || settings.saveIv.size() != 16)
        throw Engine::ContentError(path, "saveKey must have 32 characters and saveIv 16");
    return settings;
}
}
