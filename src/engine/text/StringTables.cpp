/*
 * Chooses a language folder for a locale code and serves texts from its tables, which are read on
 * first use. The locale is kept as it was given, while the folder that is read may be another.
 * SelectLocale drops the tables before it publishes, so a listener that asks at once gets the new
 * language.
 */
#include "engine/text/StringTables.h"

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine
{
namespace
{
constexpr std::string_view s_English = "en";

// Takes "zh_HK.UTF-8" as well as "zh-Hant". Only letters come out, so no code can name a path.
std::string LanguageOf(std::string_view code)
{
    // The leading run of small letters: "zh_HK.UTF-8" gives "zh", and "EN" gives nothing, which
    // later becomes English.
    const std::string language(code.substr(0, code.find_first_not_of("abcdefghijklmnopqrstuvwxyz")));
    const auto mentions = [code](std::string_view tag) { return code.find(tag) != std::string_view::npos; };
    // Hans outweighs the region, so "zh-Hans-HK" is zh-CN while "zh_HK.UTF-8" is zh-TW.
    if (language == "zh")
        return !mentions("Hans") && std::ranges::any_of(std::array{"Hant", "TW", "HK", "MO"}, mentions) ? "zh-TW"
                                                                                                        : "zh-CN";
    // Indonesian's former code.
    return language == "in" ? "id" : language;
}

StringTable ReadTable(const std::string& path)
{
    if (!Files::Exists(path))
        return {};
    try
    {
        return nlohmann::json::parse(Files::Read(path)).get<StringTable>();
    }
    catch (const nlohmann::json::exception& error)
    {
        throw ContentError(path, error.what());
    }
}
}

// The order of the members matters: NearestLanguage reads m_Folder, and m_Language is derived from
// m_Locale.
StringTables::StringTables(std::string folder, Preferences& preferences, std::string_view systemLocale)
    : m_Folder(std::move(folder)), m_Preferences(preferences),
      m_Locale(preferences.GetString(localePreference, NearestLanguage(systemLocale))),
      m_Language(NearestLanguage(m_Locale))
{
}

void StringTables::SelectLocale(std::string_view code)
{
    // Stored before the early return, so picking the locale that is already in use still records
    // it as a choice.
    m_Preferences.SetString(localePreference, code);
    if (code == m_Locale)
        return;
    m_Locale = code;
    m_Language = NearestLanguage(code);
    Reset();
    m_OnLocaleChanged.Publish();
}

const StringTable& StringTables::Table(std::string_view name)
{
    return TableIn(m_Language, name);
}

std::string StringTables::Get(std::string_view table, std::string_view key)
{
    const StringTable& texts = Table(table);
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;

    const std::string problem = fmt::format("{}/{}/{}.json: no text \"{}\"", m_Folder, m_Language, table, key);
    // The message names language, table and key, so the same key is logged again for another
    // language.
    if (m_ReportedMissing.insert(problem).second)
        Log::Error(problem);

    const StringTable& english = TableIn(s_English, table);
    const auto found = english.find(key);
    return found != english.end() ? found->second : std::string(key);
}

std::string StringTables::NearestLanguage(std::string_view code) const
{
    const std::string language = LanguageOf(code);
    // An empty language would otherwise test the parent folder itself.
    return !language.empty() && Files::Exists(m_Folder + "/" + language) ? language : std::string(s_English);
}

const StringTable& StringTables::TableIn(std::string_view language, std::string_view name)
{
    const std::string path = fmt::format("{}/{}", language, name);
    if (const auto found = m_Tables.find(path); found != m_Tables.end())
        return found->second;
    // The table is read before the entry is made, so a file that throws leaves nothing behind and
    // is read again next time.
    return m_Tables[path] = ReadTable(fmt::format("{}/{}.json", m_Folder, path));
}
}
