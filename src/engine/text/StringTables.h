#pragma once

#include "engine/reactive/Subject.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Engine
{
class Preferences;

using StringTable = std::map<std::string, std::string, std::less<>>;

// The texts of text/<locale>/<Table>.json in the selected language. The choice is kept in a preference;
// the first run follows the system's.
class StringTables
{
public:
    static constexpr std::string_view localePreference = "selected-locale";

    // The folder is the one that holds the languages.
    StringTables(std::string folder, Preferences& preferences, std::string_view systemLocale);

    const std::string& Locale() const { return m_Locale; }
    // A code that there is no folder for reads the nearest language that there is one for, or English.
    void SelectLocale(std::string_view code);
    Observable<>& onLocaleChanged() { return m_OnLocaleChanged; }

    // Loads the table on first use; one with no file is empty. The reference holds until the language changes.
    const StringTable& Table(std::string_view name);
    // A key that the language lacks falls back to English, and then to the key itself; either is a content error.
    std::string Get(std::string_view table, std::string_view key);
    // Forgets the loaded tables.
    void Reset() { m_Tables.clear(); }

private:
    std::string NearestLanguage(std::string_view code) const;
    const StringTable& TableIn(std::string_view language, std::string_view name);

    std::string m_Folder;
    Preferences& m_Preferences;
    std::string m_Locale;
    // The folder that is read for the locale.
    std::string m_Language;
    Subject<> m_OnLocaleChanged;
    // By "language/Table".
    std::map<std::string, StringTable> m_Tables;
    std::set<std::string> m_ReportedMissing;
};
}
