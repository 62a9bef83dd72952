/*
 * Keeps settings as a map of strings, read from a JSON file once and written back whole after each
 * real change. Numbers are stored as text and go through the string methods.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

namespace Engine
{
Preferences::Preferences(std::string path) : m_Path(std::move(path))
{
    try
    {
        // A missing file is no error and leaves the map empty. The map is assigned only once
        // parsing and conversion have succeeded.
        if (Files::Exists(m_Path))
            m_Values = nlohmann::json::parse(Files::Read(m_Path)).get<decltype(m_Values)>();
    }
    catch (const std::exception& error)
    {
        Log::Write(fmt::format("{} is damaged and reads as empty: {}", m_Path, error.what()));
    }
}

bool Preferences::Has(std::string_view key) const
{
    return m_Values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    // Text that ParseInt makes nothing of gives the fallback too.
    return ParseInt(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    // Has is needed as well: GetString cannot tell an absent key from one stored as an empty
    // string.
    if (Has(key) && GetString(key) == value)
        return;
    m_Values.insert_or_assign(std::string(key), value);
    Write();
}

void Preferences::SetInt(std::string_view key, int value)
{
    SetString(key, std::to_string(value));
}

void Preferences::Delete(std::string_view key)
{
    if (m_Values.erase(std::string(key)) > 0)
        Write();
}

void Preferences::Write() const
{
    Log::Guard([this] { Files::Replace(m_Path, nlohmann::json(m_Values).dump(2) + '\n'); });
}
}
