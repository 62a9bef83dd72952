#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{
std::string_view Trim(std::string_view text);
// The trimmed pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator = ' ');

// The whole text must be the number, and the number must fit: "nan" and "inf" are none.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
}
