#pragma once

#include <map>
#include <string>
#include <vector>

namespace Kettlemoor
{
// The settings of a build, from config/settings.json. The cipher's texts and the attribution key are never logged.
struct Settings
{
    // Pages opened in the browser: http or https addresses, or the names of files in assets/pages.
    struct Links
    {
        std::string storePage;
        std::string termsJa;
        std::string privacyJa;
        std::string privacyEn;
    };

    // What outside services know the game by.
    struct ServiceIds
    {
        std::string interstitialAdId;
        std::string rewardAdId;
        std::string attributionKey;
        std::vector<std::string> consentTestDevices;
    };

    // 32 and 16 characters. Saves written under other values cannot be read.
    std::string saveKey;
    std::string saveIv;
    Links links;
    ServiceIds serviceIds;
    // Values that replace the remote configuration's built-in ones. Whatever their type in the file, they are texts.
    std::map<std::string, std::string, std::less<>> remoteConfig;

    // Reads settings.json in this folder; the build puts it in the assets folder. Any fault is a ContentError.
    static Settings Load(const std::string& folder);
};
}
