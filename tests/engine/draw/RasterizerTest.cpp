/*
 * Draws lists of quads into small bitmaps in memory and judges the pixels, which are 32-bit words
 * with alpha on top and the colours already multiplied by it. OnBlack supplies a picture with a
 * known backdrop. The damage test goes on from such a picture, repaints the areas that FindDamage
 * names and holds the result against a full redraw.
 */
#include "engine/draw/Rasterizer.h"

#include "engine/core/Random.h"
#include "engine/draw/Damage.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using namespace testing;

constexpr int s_Side = 160;
constexpr Rect s_Whole{0, 0, s_Side, s_Side};
constexpr std::uint32_t s_Black = 0xff000000;
constexpr std::uint32_t s_White = 0xffffffff;

// The height comes from the pixel count, so 81 pixels at width 9 make a square. The count must be
// a multiple of the width.
std::shared_ptr<const Bitmap> Picture(int width, std::vector<std::uint32_t> pixels)
{
    return std::make_shared<Bitmap>(Bitmap{width, static_cast<int>(pixels.size()) / width, pixels});
}

// Starts from white and paints a black quad beneath the list, so a pixel the rasterizer skips
// stands out as white. The target may be smaller than the area asked for, as with 4 by 1 pixels.
Bitmap OnBlack(DrawList list, int width = s_Side, int height = s_Side)
{
    list.insert(list.begin(), {.placement = Transform::Onto(s_Whole), .tint = {0, 0, 0, 1}, .clip = s_Whole});
    Bitmap target{width, height, std::vector<std::uint32_t>(width * height, s_White)};
    Rasterize(list, target, s_Whole);
    return target;
}

Quad Upright(std::shared_ptr<const Bitmap> bitmap, const Rect& target, Color tint = {})
{
    return {bitmap, Rect(0, 0, bitmap->width, bitmap->height), Transform::Onto(target), tint, s_Whole};
}

TEST(Rasterizer, BlendsTintsStretchesMirrorsAndClips)
{
    const auto mixed = Picture(4, {0xff123456, 0x80800000, 0x00000000, s_White});
    const auto ramp = Picture(2, {s_Black, s_White});
    Quad clipped = Upright(ramp, {-4, 0, 8, 1});
    clipped.clip = {2, 0, 1, 1};
    // A negative width, as in the second case, mirrors the picture. In the third the tint's alpha
    // scales the colours too: green 0x34 is 52, and 52 * 0.5 * 0.5 = 13 = 0x0d. In the fourth, two
    // texels stretched over four pixels are sampled at pixel centres, giving 0, 1/4, 3/4 and 1 of
    // white.
    const std::pair<DrawList, std::vector<std::uint32_t>> cases[] = {
        {{Upright(mixed, {0, 0, 4, 1})}, {0xff123456, 0xff800000, s_Black, s_White}},
        {{Upright(mixed, {4, 0, -4, 1})}, {s_White, s_Black, 0xff800000, 0xff123456}},
        {{Upright(mixed, {0, 0, 4, 1}, {1, 0.5f, 0, 0.5f})}, {0xff090d00, 0xff400000, s_Black, 0xff804000}},
        {{Upright(ramp, {-9, 0, 9.4f, 1}), Upright(ramp, {0, 0, 4, 1})}, {s_Black, 0xff404040, 0xffbfbfbf, s_White}},
        {{Upright(ramp, {-20, 0, 24, 1}), Upright(mixed, {0, 0, 4, 1})}, {0xff123456, 0xffff7f7f, s_White, s_White}},
        {{clipped}, {s_Black, s_Black, s_White, s_Black}},
    };
    for (const auto& [list, expected] : cases)
        EXPECT_EQ(OnBlack(list, 4, 1).pixels, expected);
}

TEST(Rasterizer, NineTranslucentSlicesCoverEachPixelOnce)
{
    // One layer over black gives 0xff808080. A pixel covered twice at a seam would be brighter and
    // one missed would stay black, so the count finds both.
    const auto glass = Picture(9, std::vector<std::uint32_t>(81, 0x80808080));
    // Even at a third of the size the outer edges lie 300 pixels from the middle, past the corners
    // at about 113, so just the inner seams are in view.
    const float cuts[] = {-900, -31, 45, 900};
    for (const float degrees : {0.f, 7.f, 45.f, 90.f})
    {
        for (const float scale : {0.5f, 1 / 3.f, 0.7f, -1.5f})
        {
            DrawList list;
            const Painter painter{list, Transform::From({80, 80}, degrees, {scale, scale}), {}, s_Whole};
            for (int piece = 0; piece < 9; ++piece)
            {
                const int x = piece % 3;
                const int y = piece / 3;
                painter.Draw(glass, Rect(x * 3, y * 3, 3, 3),
                             {cuts[x], cuts[y], cuts[x + 1] - cuts[x], cuts[y + 1] - cuts[y]}, {});
            }
            const auto pixels = OnBlack(list).pixels;
            EXPECT_EQ(std::ranges::count(pixels, 0xff808080), s_Side * s_Side) << degrees << " degrees at " << scale;
        }
    }
}

TEST(Rasterizer, ATurnedQuadHasSmoothEdgesThatAddUpToItsArea)
{
    const Quad quad{.placement = Transform::From({80, 20}, 30, {50, 20}), .clip = s_Whole};
    float area = 0;
    int partlyCovered = 0;
    for (const std::uint32_t pixel : OnBlack({quad}).pixels)
    {
        // White on black makes the blue byte a pixel's coverage.
        area += (pixel & 255) / 255.f;
        partlyCovered += pixel != s_Black && pixel != s_White;
    }
    EXPECT_NEAR(area, 50 * 20, 2);
    EXPECT_GT(partlyCovered, 100);
}

TEST(Rasterizer, DrawingOnlyTheDamageGivesTheSamePictureAsDrawingAll)
{
    Random random(1);
    std::vector<std::uint32_t> noise(13 * 11);
    // Colours stay at or below 0x7f and alpha at or above 0x80, so no colour exceeds its alpha, as
    // premultiplied pixels require.
    std::ranges::generate(noise, [&] { return (random.Next() & 0x7f7f7f7f) | 0x80000000; });
    const auto bitmap = Picture(13, noise);
    const auto anyQuad = [&] {
        const auto any = [&](float from, float to) { return Vec2{random.Range(from, to), random.Range(from, to)}; };
        Quad quad = Upright(bitmap, Rect(random.Range(-5, s_Side), random.Range(-5, s_Side), 13, 11));
        if (random.Range(0, 4) > 0)
            quad.placement =
                Transform::From(any(0, s_Side), random.Range(0, 2) * random.Range(0.f, 360.f), any(-40, 40));
        return quad;
    };

    DrawList shown{{.placement = Transform::Onto(s_Whole), .clip = s_Whole}};
    Bitmap screen = OnBlack(shown);
    float damagedArea = 0;
    const int frames = 200;
    for (int frame = 0; frame < frames; ++frame)
    {
        DrawList next = shown;
        // Starts at 1 to keep the white backdrop at the bottom, where it covers what the screen
        // held before.
        const auto anywhere = [&] { return next.begin() + random.Range(1, static_cast<int>(next.size())); };
        next.insert(anywhere(), anyQuad());
        if (frame % 5 == 0)
            std::iter_swap(anywhere(), anywhere());
        if (next.size() > 40)
            next.erase(anywhere());
        for (const Rect& area : FindDamage(shown, next))
        {
            Rasterize(next, screen, area);
            damagedArea += area.width * area.height;
        }
        ASSERT_TRUE(screen.pixels == OnBlack(next).pixels) << "in frame " << frame;
        shown = next;
    }
    // Redrawing everything would give the right picture too, so the average damage must stay under
    // 25600 / 4 = 6400 pixels.
    EXPECT_LT(damagedArea / frames, s_Side * s_Side / 4);
    EXPECT_THAT(FindDamage(shown, shown), IsEmpty());
}
}
}
