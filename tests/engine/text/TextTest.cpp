/*
 * Shapes, wraps, fits and translates text with the fonts and strings of a sandbox. Wrap turns the
 * laid-out lines back into strings by their ranges, which works because a character in these
 * inputs stands for one code point.
 */
#include "engine/ui/Label.h"
#include "support/Sandbox.h"

namespace Engine
{
namespace
{
using namespace testing;

struct Text : Test, Sandbox
{
    Text()
        : Sandbox({{"views/Sign.xml", R"(<label key="UI/OPEN" size="300 50" font-size="40" min-font-size="30"/>)"},
                   {"text/en/UI.json", R"({"OPEN": "Open", "SHUT": "Shut"})"},
                   {"text/ja/UI.json", R"({"OPEN": "営業中"})"}})
    {
    }

    // The width is in ems.
    std::vector<std::u32string> Wrap(std::string_view text, float width)
    {
        const std::vector<Character> characters = Shape(text, runtime.fonts);
        const TextStyle style{.align = {}};
        std::vector<std::u32string> lines;
        for (const auto& line : TextLayout::Fit(characters, style, {width * style.size, 1000}).lines)
            lines.push_back(DecodeUtf8(text).substr(line.begin, line.end - line.begin));
        return lines;
    }
};

TEST_F(Text, WrapsAsEachLanguageExpects)
{
    EXPECT_THAT(Wrap("Cold hands\ncome in; warm ones", 6), ElementsAre(U"Cold hands\n", U"come in; ", U"warm ones"));
    // Four characters fit, but a full stop may not begin a line, so the one before it moves down
    // too.
    EXPECT_THAT(Wrap("ラーメン。「うまい」", 4.1f), ElementsAre(U"ラーメ", U"ン。「う", U"まい」"));
    EXPECT_THAT(Wrap("お皿をタップ", 4.1f), ElementsAre(U"お皿を", U"タップ"));
    // Six characters would fit, yet the line breaks after the comma.
    EXPECT_THAT(Wrap("汤不对，料也不对", 6.1f), ElementsAre(U"汤不对，", U"料也不对"));
    EXPECT_THAT(Wrap("진한 된장국물에", 5.1f), ElementsAre(U"진한 ", U"된장국물에"));
    // With nowhere to break, the word is cut.
    EXPECT_THAT(Wrap("mmmm", 2), ElementsAre(U"mm", U"mm"));
}

TEST_F(Text, EachGlyphComesFromTheFirstFontThatHasIt)
{
    const std::vector<Character> shaped = Shape("a麺\U0010fffd\U0010fffd", runtime.fonts);
    EXPECT_EQ(shaped[0].font, runtime.fonts.Load("KettlemoorFont").get());
    EXPECT_EQ(shaped[1].font, runtime.fonts.Load("KettlemoorFont_ja").get());
    // No font has this code point, so a question mark takes its place. It occurs twice but is
    // reported once.
    EXPECT_EQ(shaped[2].codePoint, U'?');
    EXPECT_EQ(TakeErrors(), 1);
    // A character, a sprite tag and a byte that is not valid UTF-8 count as one each.
    EXPECT_EQ(CountCharacters("麺<sprite=12>\xff"), 3);
}

TEST_F(Text, TheFirstFontCanLeaveItsPunctuationToTheNext)
{
    const auto latin = runtime.fonts.Load("KettlemoorFont");
    const auto chinese = runtime.fonts.Load("KettlemoorFont_zh-CN");
    EXPECT_EQ(runtime.fonts.FontFor(U'…'), latin.get());
    runtime.fonts.SetChain({latin, chinese}, U"…");
    EXPECT_EQ(runtime.fonts.FontFor(U'…'), chinese.get());
    EXPECT_EQ(runtime.fonts.FontFor(U'.'), latin.get());
}

TEST_F(Text, ShrinksToFitButNoFurtherThanItMay)
{
    Label& sign = Show("Sign").As<Label>();
    // At the smallest size of 30, ten full-width characters fill the 300 exactly and an eleventh
    // needs 330.
    EXPECT_TRUE(sign.Fits("一二三四五六七八九十"));
    EXPECT_FALSE(sign.Fits("一二三四五六七八九十一"));
}

TEST_F(Text, ABoundLabelFollowsTheLanguageAndFallsBackToEnglish)
{
    Label& sign = Show("Sign").As<Label>();
    runtime.strings.SelectLocale("ja");
    EXPECT_EQ(sign.Text(), "営業中");
    sign.Bind("UI", "SHUT");
    // Japanese has no SHUT, so the English text stands in and one error is logged.
    EXPECT_EQ(sign.Text(), "Shut");
    EXPECT_EQ(TakeErrors(), 1);
    // A text set directly ends the binding, so the next change of language leaves it alone.
    sign.SetText("Back soon");
    runtime.strings.SelectLocale("en");
    EXPECT_EQ(sign.Text(), "Back soon");
}
}
}
