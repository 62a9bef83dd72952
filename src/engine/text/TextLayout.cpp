/*
 * Breaks shaped characters into lines, finds the font size that fits, and places the pens. Fit
 * lowers the size until SetAtSize reports a fit, then looks for better breaks at that size without
 * adding lines. Line widths stay in ems until they are multiplied by the size. Lines hold indexes
 * into the text, so Pens must be given the text that Fit was.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Engine
{
namespace
{
using Line = TextLayout::Line;

// In design pixels: forgives the rounding of a size that has been through layout.
constexpr float s_Tolerance = 0.05f;
constexpr float s_ShrinkStep = 1;
// Each step about halves the gap between the width that fails and the one that works, so six leave
// around 1/64 of it.
constexpr int s_BalancingSteps = 6;

// Takes as much as fits and falls back to the last allowed break. With characters 1 em wide and a
// limit of 3, "ab cde" passes the limit at "c" and returns "ab " with a width of 2.
Line TakeLine(const std::vector<Character>& text, std::size_t begin, float maxWidth)
{
    Line line{begin, begin};
    Line atLastBreak = line;
    float pen = 0;
    for (std::size_t i = begin; i < text.size(); ++i)
    {
        const Character& character = text[i];
        pen += character.advance + (i > begin ? character.kerning : 0);
        // The first character is taken however wide it is, or Wrap would not end. Blanks may pass
        // the limit. With no break to go back to, the line is cut inside the word.
        if (!character.IsBlank() && pen > maxWidth && i > begin)
            return atLastBreak.end > begin ? atLastBreak : line;

        // A blank moves the pen but not the width, so its room counts only once something visible
        // follows it.
        line = {begin, i + 1, character.IsBlank() ? line.width : pen};
        if (character.breakAfter == Character::Break::Forced)
            break;
        if (character.breakAfter == Character::Break::Allowed)
            atLastBreak = line;
    }
    return line;
}

// An empty text is one empty line, so that a label keeps its height while it waits for words.
std::vector<Line> Wrap(const std::vector<Character>& text, float maxWidth)
{
    std::vector<Line> lines{TakeLine(text, 0, maxWidth)};
    while (lines.back().end < text.size())
        lines.push_back(TakeLine(text, lines.back().end, maxWidth));
    return lines;
}

bool CutsAWord(const std::vector<Character>& text, const std::vector<Line>& lines)
{
    return std::ranges::any_of(lines, [&](const Line& line) {
        return line.end < text.size() && text[line.end - 1].breakAfter == Character::Break::Never;
    });
}

float WidestOf(const std::vector<Line>& lines)
{
    return std::ranges::max(lines, {}, &Line::width).width;
}

// The same number of lines, as narrow as they can be, so that no word is left alone under a full line.
std::vector<Line> Balance(const std::vector<Character>& text, std::vector<Line> lines)
{
    // Half the widest line is taken as too narrow without a try. For lines of 10 and 2 ems the
    // first width is 7.5; if that gives lines of 7 and 5, the next is (5 + 7) / 2 = 6.
    float tooNarrow = WidestOf(lines) / 2;
    for (int step = 0; step < s_BalancingSteps; ++step)
    {
        const float width = (tooNarrow + WidestOf(lines)) / 2;
        std::vector<Line> narrower = Wrap(text, width);
        if (narrower.size() == lines.size() && !CutsAWord(text, narrower))
            lines = std::move(narrower);
        else
            tooNarrow = width;
    }
    return lines;
}

// Chinese and Japanese may break almost anywhere, but read best when broken at their punctuation.
std::vector<Character> WithClausesWhole(std::vector<Character> text)
{
    // The ideographic space, comma and full stop lie below this and keep their breaks, so the list
    // needs only the full-width marks.
    constexpr char32_t firstKana = 0x3041;
    for (Character& character : text)
        if (character.breakAfter == Character::Break::Allowed && character.codePoint >= firstKana &&
            std::u32string_view(U"，！？：；）").find(character.codePoint) == std::u32string_view::npos)
            character.breakAfter = Character::Break::Never;
    return text;
}

TextLayout SetAtSize(const std::vector<Character>& text, const TextStyle& style, Vec2 room, float size)
{
    const Vec2 limit = room + Vec2{s_Tolerance, s_Tolerance};
    TextLayout layout{Wrap(text, style.wraps ? limit.x / size : std::numeric_limits<float>::infinity()), size};
    layout.extent = Vec2{WidestOf(layout.lines), style.lineHeight * static_cast<float>(layout.lines.size())} * size;

    // The air above the first line and below the last may be given up.
    const float air = std::max(0.f, style.lineHeight - 1) * size;
    // Two lines at size 40 and line height 1.25 are 100 high with 10 of air, so they fit a room of
    // 90.
    layout.fits = layout.extent.x <= limit.x && layout.extent.y - air <= limit.y && !CutsAWord(text, layout.lines);
    // The height is cut to the room where only air was over, so the extent does not ask for more
    // than was given.
    if (layout.fits)
        layout.extent.y = std::min(layout.extent.y, room.y);
    return layout;
}
}

TextLayout TextLayout::Fit(const std::vector<Character>& text, const TextStyle& style, Vec2 room)
{
    TextLayout layout = SetAtSize(text, style, room, style.size);
    // The size stops exactly at the minimum: from 36 with a minimum of 34.5 it tries 36, 35 and
    // 34.5. If even that fails, the last attempt is returned with fits unset.
    while (!layout.fits && layout.fontSize > style.minSize)
        layout = SetAtSize(text, style, room, std::max(style.minSize, layout.fontSize - s_ShrinkStep));

    if (!layout.fits || layout.lines.size() == 1)
        return layout;

    const std::vector<Character> clauses = WithClausesWhole(text);
    const TextLayout byClause = SetAtSize(clauses, style, room, layout.fontSize);
    // Whole clauses are kept only if they cost neither a line nor a smaller size.
    const bool keepsClauses = byClause.fits && byClause.lines.size() == layout.lines.size();
    if (keepsClauses)
        layout = byClause;
    // Balance wraps anew, so it must get the same characters as the chosen lines, or breaks inside
    // clauses would return.
    if (const bool isCentred = style.align.x == 0.5f; isCentred)
        layout.lines = Balance(keepsClauses ? clauses : text, std::move(layout.lines));
    // Balancing narrows the lines but keeps their number, so only the width needs measuring again.
    layout.extent.x = WidestOf(layout.lines) * layout.fontSize;
    return layout;
}

std::vector<Vec2> TextLayout::Pens(const std::vector<Character>& text, const TextStyle& style, Vec2 box) const
{
    const float lineStep = style.lineHeight * fontSize;
    const float top = (box.y - lineStep * static_cast<float>(lines.size())) * style.align.y;
    // In a box 100 high, one line at size 40 and line height 1.25 has its top at 25 and its
    // baseline at 25 + 25 + 14.4 = 64.4.
    Vec2 pen{0, top + lineStep / 2 + middleAboveBaseline * fontSize};

    std::vector<Vec2> pens;
    for (const Line& line : lines)
    {
        pen.x = (box.x - line.width * fontSize) * style.align.x;
        for (std::size_t i = line.begin; i < line.end; ++i)
        {
            // Kerning is skipped at the start of a line, as in TakeLine, or the pens would not
            // match the measured width.
            pen.x += i > line.begin ? text[i].kerning * fontSize : 0;
            pens.push_back(pen);
            pen.x += text[i].advance * fontSize;
        }
        pen.y += lineStep;
    }
    return pens;
}
}
