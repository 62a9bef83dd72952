/*
 * Renders glyphs and keeps their pictures for reuse. Get splits the pen's x into whole pixels and
 * a remainder on the finer grid, and only the remainder is part of the key, so one picture serves
 * many positions. Lookup renders what is not found, and Reduce averages it down to device pixels.
 */
#include "engine/text/GlyphCache.h"

#include "engine/text/Font.h"

#include <cmath>

namespace Engine
{
namespace
{
constexpr std::size_t s_PixelBudget = 2'000'000;

int SamplesFor(float size)
{
    return size < 20 ? 4 : size < 48 ? 2 : 1;
}

int Round(float value)
{
    return static_cast<int>(std::lround(value));
}

// Rounds down for negative values too, given a positive divisor: -5 / 4 is -1 with remainder -1,
// so the result is -2.
int FloorDivide(int value, int divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Averages the fine grid down. A clear pixel all round lets the picture be turned and scaled with smooth edges.
GlyphImage Reduce(const GlyphMask& mask, int samples, int shift)
{
    if (mask.coverage.empty())
        return {};
    const int left = FloorDivide(mask.left + shift, samples) - 1;
    const int top = FloorDivide(mask.top, samples) - 1;
    // With 4 samples and ink from -5, left is -2 - 1 = -3 and startX is 7, so the ink begins in
    // column 1 and column 0 stays clear.
    const int startX = mask.left + shift - left * samples;
    const int startY = mask.top - top * samples;

    Bitmap bitmap{(startX + mask.width - 1) / samples + 2, (startY + mask.height - 1) / samples + 2};
    bitmap.pixels.resize(bitmap.width * bitmap.height);
    for (int y = 0; y < mask.height; ++y)
    {
        const int row = (startY + y) / samples * bitmap.width;
        for (int x = 0; x < mask.width; ++x)
            bitmap.pixels[row + (startX + x) / samples] += mask.coverage[y * mask.width + x];
    }
    // Full ink on 4 x 4 samples sums to 4080, which gives 255 again; the product copies that into
    // all four bytes.
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = pixel / (samples * samples) * 0x01010101u;
    return {std::make_shared<const Bitmap>(std::move(bitmap)), {static_cast<float>(left), static_cast<float>(top)}};
}
}

GlyphImage GlyphCache::Get(Font& font, char32_t codePoint, float size, float outline, Vec2 pen)
{
    const int samples = SamplesFor(size);
    const auto onGrid = [samples](float pixels) { return Round(pixels * static_cast<float>(samples)); };
    // At 4 samples a pen at 10.3 is 41 on the grid: 10 whole pixels and a shift of 1.
    const int wholeX = FloorDivide(onGrid(pen.x), samples);

    GlyphImage image = Lookup({.font = &font,
                               .codePoint = codePoint,
                               .samples = samples,
                               .size = std::max(1, onGrid(size)),
                               .outline = outline > 0 ? std::max(1, onGrid(outline)) : 0,
                               .shift = onGrid(pen.x) - wholeX * samples});
    image.topLeft += {static_cast<float>(wholeX), std::round(pen.y)};
    return image;
}

void GlyphCache::Clear()
{
    m_Images.clear();
    m_PixelCount = 0;
}

const GlyphImage& GlyphCache::Lookup(const Key& key)
{
    if (const auto found = m_Images.find(key); found != m_Images.end())
        return found->second;
    // Done before the new picture goes in, so the returned reference outlives the clearing.
    if (m_PixelCount > s_PixelBudget)
        Clear();

    GlyphImage image = Reduce(key.font->Face().Render(key.codePoint, key.size, key.outline), key.samples, key.shift);
    m_PixelCount += image.bitmap ? image.bitmap->pixels.size() : 0;
    return m_Images[key] = std::move(image);
}
}
