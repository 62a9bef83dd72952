/*
 * Turns UTF-8 text into measured characters that know whether a line may end after them. Tokenize
 * splits the text into code points and sprite tags, and Shape measures each token against the
 * character before it. MarkBreaks comes last because the line breaking rules need the whole text.
 */
#include "engine/text/Shaping.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"

#include <linebreak.h>

#include <bit>

namespace Engine
{
namespace
{
constexpr char32_t s_Replacement = 0xfffd;
constexpr std::string_view s_SpriteTag = "<sprite=";

// A sprite's token carries the code point of a digit, which only the line breaking looks at.
struct Token
{
    char32_t codePoint;
    std::optional<int> sprite;
};

// Takes one code point off the front of a text that must not be empty. The leading ones of the
// first byte give the length: E3 81 82 has three, leaves 3 as the first bits, and becomes 0x3042.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A stray continuation byte has one leading one, and no valid sequence is longer than four;
    // either costs a single byte.
    if (length == 1 || length > 4)
        return s_Replacement;

    char32_t codePoint = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1))
    {
        // The offending byte is left in the text, as it may start the next character: E3 41 gives
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return s_Replacement;
        codePoint = codePoint << 6 | (text.front() & 0x3f);
    }
    return codePoint <= 0x10ffff ? codePoint : s_Replacement;
}

// Removes the tag only if its number can be read. Otherwise the text is untouched, and the tag is
// shown as ordinary characters.
std::optional<int> TakeSpriteTag(std::string_view& text)
{
    const std::size_t end = text.starts_with(s_SpriteTag) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> number = ParseInt(text.substr(s_SpriteTag.size(), end - s_SpriteTag.size()));
    if (number)
        text.remove_prefix(end + 1);
    return number;
}

// A sprite breaks lines as a digit does, so a number spelled in sprites stays whole.
std::vector<Token> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    while (!text.empty())
    {
        const std::optional<int> sprite = TakeSpriteTag(text);
        tokens.push_back({sprite ? U'0' : TakeCodePoint(text), sprite});
    }
    return tokens;
}

// These get no font and no width but stay in the list, so that a line feed or a zero-width space
// still reaches the line breaking.
bool IsInvisible(char32_t c)
{
    return c < U' ' || (c >= 0x200b && c <= 0x200d) || c == 0x2060 || (c >= 0xfe00 && c <= 0xfe0f);
}

bool IsSpace(char32_t c)
{
    return c == U' ' || c == 0x3000;
}

bool IsHangul(char32_t c)
{
    return (c >= 0xac00 && c <= 0xd7a3) || (c >= 0x3130 && c <= 0x318f);
}

Character ShapeGlyph(char32_t codePoint, const Character& previous, FontLibrary& fonts)
{
    if (IsInvisible(codePoint))
        return {codePoint};
    Font* const font = fonts.FontFor(codePoint);
    // A missing glyph is replaced by a question mark. If that is missing too it becomes a blank
    // without width, which ends the recursion.
    if (!font)
        return codePoint == U'?' ? Character{codePoint} : ShapeGlyph(U'?', previous, fonts);
    return {.codePoint = codePoint,
            .font = IsSpace(codePoint) ? nullptr : font,
            .advance = font->Advance(codePoint),
            .kerning = font == previous.font ? font->Kerning(previous.codePoint, codePoint) : 0};
}

// The width follows the sprite's proportions: 60 x 40 gives 1.15 * 60 / 40 = 1.725 ems. With no
// picture it is a blank of no width.
Character ShapeSprite(const Sprite* sprite)
{
    return {.codePoint = U'0',
            .sprite = sprite,
            .advance = sprite ? inlineSpriteHeight * sprite->Size().x / sprite->Size().y : 0};
}

// Unicode would let Korean break between any two syllables; its readers expect breaks at spaces.
bool IsInsideKoreanWord(char32_t before, char32_t after)
{
    // A break after a space stays allowed, while one between a Hangul syllable and a Latin letter
    // is refused.
    return !IsSpace(before) && (IsHangul(before) || IsHangul(after));
}

// The small kana and the long-vowel mark belong to the letter before them, which the library does not insist on.
bool MayStartLine(char32_t codePoint)
{
    return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー").find(codePoint) ==
           std::u32string_view::npos;
}

void MarkBreaks(std::vector<Character>& characters)
{
    std::vector<utf32_t> text;
    for (const Character& character : characters)
        text.push_back(character.codePoint);
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    // The English rules know which curly quotes open and close, and leave the apostrophe alone.
    set_linebreaks_utf32(text.data(), text.size(), "en", breaks.data());

    // The last character is left out, so the look at the next one stays in range and a final line
    // feed opens no further line.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
    {
        if (breaks[i] == LINEBREAK_MUSTBREAK)
            characters[i].breakAfter = Character::Break::Forced;
        else if (breaks[i] == LINEBREAK_ALLOWBREAK && !IsInsideKoreanWord(text[i], text[i + 1]) &&
                 MayStartLine(text[i + 1]))
            characters[i].breakAfter = Character::Break::Allowed;
    }
}
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    while (!text.empty())
        codePoints += TakeCodePoint(text);
    return codePoints;
}

int CountCharacters(std::string_view text)
{
    return static_cast<int>(Tokenize(text).size());
}

std::vector<Character> Shape(std::string_view text, FontLibrary& fonts, const InlineSprites& sprites)
{
    // Without a chain, FontFor would log the code points as missing.
    if (text.empty() || !fonts.HasChain())
        return {};
    std::vector<Character> characters;
    for (const Token& token : Tokenize(text))
    {
        const Character previous = characters.empty() ? Character{} : characters.back();
        characters.push_back(token.sprite ? ShapeSprite(sprites ? sprites(*token.sprite) : nullptr)
                                          : ShapeGlyph(token.codePoint, previous, fonts));
    }
    MarkBreaks(characters);
    return characters;
}
}
