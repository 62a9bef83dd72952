/*
 * Turns a configured address into something the desktop can open, and logs an error when it can't
 * be resolved. Resolve decides what may pass; Open acts on its result.
 */
#include "title/Links.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/IDesktop.h"

namespace Kettlemoor
{
Links::Links(Settings::Links addresses, const std::string& assetsFolder, Engine::IDesktop& desktop)
    : m_Addresses(std::move(addresses)), m_PagesFolder(assetsFolder + "/pages"), m_Desktop(desktop)
{
}

void Links::OpenTerms(std::string_view locale)
{
    if (HasTerms(locale))
        Open(m_Addresses.termsJa);
}

void Links::OpenPolicy(std::string_view locale)
{
    // Any locale but "ja" gets the English page, so "fr" does too.
    Open(locale == "ja" ? m_Addresses.privacyJa : m_Addresses.privacyEn);
}

void Links::Open(const std::string& address)
{
    const std::optional<std::string> target = Resolve(address);
    if (!target)
        Engine::Log::Error(fmt::format("\"{}\" is neither a web address nor one of the game's pages", address));
    else if (!m_Desktop.Open(*target))
        Engine::Log::Write(fmt::format("no browser would open {}", *target));
}

std::optional<std::string> Links::Resolve(const std::string& address) const
{
    if (address.starts_with("https://") || address.starts_with("http://"))
        return address;
    // The slash makes the whole file name match: "terms.html" finds ".../pages/terms.html" but not
    // ".../pages/old-terms.html".
    for (const std::string& page : Engine::Files::List(m_PagesFolder, ".html"))
        if (page.ends_with('/' + address))
            return page;
    return std::nullopt;
}
}
