#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Font;
class FontLibrary;
class Sprite;

// A code point or an inline sprite, measured in ems.
struct Character
{
    enum class Break
    {
        Never,
        Allowed,
        Forced,
    };

    // Blanks may hang over the end of a line.
    bool IsBlank() const { return !font && !sprite; }

    char32_t codePoint = 0;
    Font* font = nullptr;
    const Sprite* sprite = nullptr;
    float advance = 0;
    // Against the character before it, if that is on the same line.
    float kerning = 0;
    Break breakAfter = Break::Never;
};

// In ems.
inline constexpr float inlineSpriteHeight = 1.15f;

// Gives the picture for "<sprite=N>", or none.
using InlineSprites = std::function<const Sprite*(int number)>;

// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// In code points, a sprite's tag being one.
int CountCharacters(std::string_view text);
// Finds each character's font, width and right to end a line. The result holds until the font chain changes.
std::vector<Character> Shape(std::string_view text, FontLibrary& fonts, const InlineSprites& sprites = {});
}
