#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine
{
// Small named settings that outlive the process, written through at every change.
// A damaged file reads as empty, and a failed write is logged.
class Preferences
{
public:
    explicit Preferences(std::string path);

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void Delete(std::string_view key);

private:
    void Write() const;

    std::string m_Path;
    std::map<std::string, std::string, std::less<>> m_Values;
};
}
