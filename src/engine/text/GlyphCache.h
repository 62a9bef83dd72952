#pragma once

#include "engine/draw/DrawList.h"

#include <compare>
#include <map>

namespace Engine
{
class Font;

// A white picture of a glyph, in device pixels.
struct GlyphImage
{
    // None for a glyph with no ink.
    std::shared_ptr<const Bitmap> bitmap;
    Vec2 topLeft;
};

// The glyphs drawn lately. When it grows too large it starts afresh; labels keep the pictures that they show.
class GlyphCache
{
public:
    // The glyph, or its outline if that is above 0, with the pen at this point. All is in device pixels; the picture
    // lies on whole ones, and what is left of the pen's x is drawn into it so that small text stays evenly spaced.
    GlyphImage Get(Font& font, char32_t codePoint, float size, float outline, Vec2 pen);
    void Clear();

private:
    // Glyphs are rendered on a grid `samples` times finer than the device's, and the other measures are on that grid.
    struct Key
    {
        Font* font;
        char32_t codePoint;
        int samples;
        int size;
        int outline;
        int shift;

        friend auto operator<=>(const Key&, const Key&) = default;
    };

    const GlyphImage& Lookup(const Key& key);

    std::map<Key, GlyphImage> m_Images;
    std::size_t m_PixelCount = 0;
};
}
