#pragma once

#include "foundation/data/Settings.h"

#include <optional>

namespace Engine
{
class IDesktop;
}

namespace Kettlemoor
{
// Shows the pages that the settings name in the player's browser. An address is an http or https one, or the file
// name of a page shipped in the assets' folder "pages"; nothing else is ever handed to the desktop.
class Links
{
public:
    Links(Settings::Links addresses, const std::string& assetsFolder, Engine::IDesktop& desktop);

    void OpenStorePage() { Open(m_Addresses.storePage); }
    static bool HasTerms(std::string_view locale) { return locale == "ja"; }
    void OpenTerms(std::string_view locale);
    void OpenPolicy(std::string_view locale);

private:
    void Open(const std::string& address);
    std::optional<std::string> Resolve(const std::string& address) const;

    Settings::Links m_Addresses;
    std::string m_PagesFolder;
    Engine::IDesktop& m_Desktop;
};
}
