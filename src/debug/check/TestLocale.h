#pragma once

#include <string>

namespace Engine
{
class Preferences;
class StringTables;
}

namespace Kettlemoor
{
// Logs the language as its scene begins and ends, and keeps the last as the player's choice.
class TestLocale
{
public:
    TestLocale(const Engine::StringTables& strings, Engine::Preferences& preferences);
    ~TestLocale();

private:
    const Engine::StringTables& m_Strings;
    Engine::Preferences& m_Preferences;
    std::string m_Language;
};
}
