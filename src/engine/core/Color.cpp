/*
 * Turns color text into components by way of hex digits, which palette names are looked up to
 * first; text that can't be read gives nullopt.
 */
#include "engine/core/Color.h"

#include "engine/core/Strings.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace Engine
{
namespace
{
constexpr std::pair<std::string_view, std::string_view> s_Palette[] = {
    {"ink", "#3a2420"},  {"cream", "#fff4dc"}, {"paper", "#f6e3bd"}, {"lacquer", "#d2452f"}, {"indigo", "#2f4a73"},
    {"gold", "#f6b93b"}, {"leaf", "#6fa043"},  {"wood", "#b87a42"},  {"white", "#ffffff"},   {"clear", "#ffffff00"},
};

std::optional<Color> ParseHex(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing has to reach the end of the text, so "#12g456", which stops at the g, is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get a full alpha appended, so both forms unpack alike: d2452f becomes d2452fff,
    // and its red is 0xd2 / 255, about 0.82.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
}

std::optional<Color> Color::Parse(std::string_view text)
{
    // The part before the first colon holds no other, so this recurses only once. The given alpha
    // replaces the color's own: "clear:0.5" is half transparent white.
    if (const auto colon = text.find(':'); colon != text.npos)
    {
        const auto color = Parse(text.substr(0, colon));
        const auto alpha = ParseFloat(text.substr(colon + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    for (const auto& [name, hex] : s_Palette)
        if (name == text)
            return ParseHex(hex);
    return ParseHex(text);
}
}
