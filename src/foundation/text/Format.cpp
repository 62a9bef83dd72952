/*
 * Fills numbered placeholders in a text by scanning it once from left to right. Fill finds the
 * candidates, Resolve turns each into a value or nothing, and PadWithZeros applies the width.
 */
#include "foundation/text/Format.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Kettlemoor
{
namespace
{
std::string PadWithZeros(std::string number, std::size_t width)
{
    const std::size_t sign = number.starts_with('-') ? 1 : 0;
    // Zeros go after the sign, so "-5" at width 2 becomes "-05". The min stops the unsigned
    // subtraction from wrapping when the number is already wider.
    return number.insert(sign, width - std::min(width, number.size() - sign), '0');
}

// What stands for "1" or "1:00", if anything does.
std::optional<std::string> Resolve(std::string_view placeholder, std::initializer_list<std::string> values)
{
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = Engine::ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || std::cmp_greater_equal(*index, values.size()))
        return std::nullopt;

    const std::string& value = values.begin()[*index];
    // A value that is not a whole number ignores the width.
    if (colon == placeholder.npos || !Engine::ParseInt(value))
        return value;
    return PadWithZeros(value, std::ranges::count(placeholder.substr(colon), '0'));
}
}

std::string Detail::Fill(std::string_view text, std::initializer_list<std::string> values)
{
    std::string filled;
    while (!text.empty())
    {
        const std::size_t close = text.front() == '{' ? text.find('}') : text.npos;
        const auto value = close != text.npos ? Resolve(text.substr(1, close - 1), values) : std::nullopt;
        // Without a value only one character is copied, so in "{x {0}" the later placeholder is
        // still found. Inserted values are not scanned again.
        filled += value ? std::string_view(*value) : text.substr(0, 1);
        text.remove_prefix(value ? close + 1 : 1);
    }
    return filled;
}
}
