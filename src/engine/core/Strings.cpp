#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine
{
namespace
{
template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return stop == end && error == std::errc() ? std::optional(number) : std::nullopt;
}
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::optional<float> ParseFloat(std::string_view text)
{
    const std::optional<float> number = Parse<float>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}
}
