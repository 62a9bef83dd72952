/*
 * Chooses the fonts for a language and installs them in the font library as one ordered chain. A
 * locale is first mapped to a font language, which decides whether fonts of its own join the base
 * font. InitFont and ChangeLanguage both go through SetDynamicFont, and FontDispose empties the
 * chain again.
 */
#include "foundation/text/FontManager.h"

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/StringTables.h"

namespace Kettlemoor
{
namespace
{
constexpr std::string_view s_BaseFont = "KettlemoorFont";
// The base font has these too, but narrow or on the baseline, as Latin text wants them.
constexpr std::u32string_view s_EastAsianPunctuation = U"…—―‘’“”·";

struct LocaleConverter
{
    std::string_view localeId;
    std::string_view convertedLocale;
};

constexpr LocaleConverter s_FontIdConverterList[] = {
    {"ja", "ja"}, {"zh-CN", "zh-CN"}, {"zh-TW", "zh-TW"}, {"zh-Hant", "zh-TW"}, {"en", "en"},
    {"id", "id"}, {"id-ID", "id"},    {"in", "id"},       {"ko", "ko"},
};

// Matches the whole id exactly. "zh-Hant" becomes "zh-TW", while an unlisted "fr" comes back as it
// is. That result is a view of the argument, so the argument must outlive it.
std::string_view FontLanguageOf(std::string_view locale)
{
    for (const LocaleConverter& converter : s_FontIdConverterList)
    {
        if (converter.localeId == locale)
            return converter.convertedLocale;
    }
    return locale;
}

bool HasOwnFonts(std::string_view language)
{
    return language == "ja" || language == "ko" || language == "zh-CN" || language == "zh-TW";
}
}

FontManager::FontManager(Engine::FontLibrary& fonts, Engine::StringTables& strings)
    : m_Fonts(fonts), m_Strings(strings), m_Language(strings.Locale())
{
    Engine::Log::Debug("FontManager Language : {}", m_Language);
}

Task<> FontManager::InitFont()
{
    SetDynamicFont(m_Language);
    co_return;
}

Task<> FontManager::ChangeLanguage(std::string language)
{
    // Loading may throw, so it comes before the other two steps: a failure then leaves the
    // remembered language and the selected texts as they were.
    SetDynamicFont(language);
    m_Language = language;
    m_Strings.SelectLocale(language);
    co_return;
}

void FontManager::FontDispose()
{
    m_Fonts.SetChain({});
}

std::vector<std::string> FontManager::AddressesFor(std::string_view locale)
{
    // For "zh-Hant" the list is KettlemoorFont, KettlemoorFont_zh-TW,
    // KettlemoorFont_Dynamic_zh-TW, KettlemoorFont_Dynamic. For "en" it is just the first and the
    // last.
    std::vector<std::string> addresses{std::string(s_BaseFont)};
    if (const std::string_view language = FontLanguageOf(locale); HasOwnFonts(language))
    {
        addresses.push_back(fmt::format("{}_{}", s_BaseFont, language));
        addresses.push_back(fmt::format("{}_Dynamic_{}", s_BaseFont, language));
    }
    addresses.push_back(fmt::format("{}_Dynamic", s_BaseFont));
    return addresses;
}

// The old chain stands until the new one is whole: what they share is not loaded again, and a failure changes nothing.
void FontManager::SetDynamicFont(std::string_view locale)
{
    const std::string_view language = FontLanguageOf(locale);
    if (HasOwnFonts(language))
        Engine::Log::Debug("{} 動的フォント対応", language);

    std::vector<std::shared_ptr<Engine::Font>> chain;
    for (const std::string& address : AddressesFor(locale))
        chain.push_back(m_Fonts.Load(address));
    // Languages without fonts of their own pass an empty set and so keep the base font's
    // punctuation.
    m_Fonts.SetChain(std::move(chain), HasOwnFonts(language) ? s_EastAsianPunctuation : U"");
}
}
