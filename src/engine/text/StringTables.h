#pragma once

#include "engine/reactive/Subject.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine
{
class Preferences;

using StringTable = std::map<std::string, std::string, std::less<>>;

// The texts of text/<locale>/<Table>.json in the selected language. The choice is kept in the preference
// "selected-locale"; the first run follows the system's.
class StringTables
{
public:
    StringTables(std::string folder, Preferences& preferences, std::string_view systemLocale);

    const std::string& Locale() const { return m_Locale; }
    // A code that there is no folder for reads the nearest language that there is one for, or English.
    void SelectLocale(std::string_view code);
    Observable<>& onLocaleChanged() { return m_OnLocaleChanged; }

    // Loads the table on first use. The reference holds until the language changes.
    const StringTable& Table(std::string_view name);
    // A key that the language lacks falls back to English, and then to the key itself; either is a content error.
    std::string Get(std::string_view table, std::string_view key);
    // Forgets the loaded tables.
    void Reset();

private:
    std::string m_Folder;
    Preferences& m_Preferences;
    std::string m_Locale;
    Subject<> m_OnLocaleChanged;
};
}
