/*
 * Copies the current locale on construction, and reads it again on destruction to store it in the
 * preferences.
 */
#include "debug/check/TestLocale.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/text/StringTables.h"

namespace Kettlemoor
{
TestLocale::TestLocale(const Engine::StringTables& strings, Engine::Preferences& preferences)
    : m_Strings(strings), m_Preferences(preferences), m_Language(strings.Locale())
{
    Engine::Log::Debug("{}", m_Language);
}

TestLocale::~TestLocale()
{
    // Read afresh, because the language may have changed since the constructor copied it.
    m_Language = m_Strings.Locale();
    Engine::Log::Debug("Save locale : {}", m_Language);
    m_Preferences.SetString(Engine::StringTables::localePreference, m_Language);
}
}
