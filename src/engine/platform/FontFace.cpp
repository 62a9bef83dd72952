#include "engine/platform/FontFace.h"

#include "engine/core/ContentError.h"
#include "engine/platform/MappedFile.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{
// SDL_ttf measures in whole pixels, so it is asked at a size where they are fine enough.
constexpr int s_MeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_ttf counts its users.
struct LibraryUse
{
    LibraryUse()
    {
        if (TTF_Init() != 0)
            throw std::runtime_error(TTF_GetError());
    }
    LibraryUse(const LibraryUse&) = delete;
    ~LibraryUse() { TTF_Quit(); }
};

// From memory, because a font is read a few bytes at a time, and all over.
FontHandle Open(const std::string& path, std::string_view bytes, int index)
{
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    FontHandle font(TTF_OpenFontIndexRW(stream, SDL_TRUE, s_MeasuringSize, index), TTF_CloseFont);
    if (!font)
        throw ContentError(path, TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// Between bars, which kern with nothing and keep overhanging ink out of the measure.
int WidthBetweenBars(TTF_Font* font, std::initializer_list<char32_t> codePoints)
{
    std::vector<Uint16> text{'|'};
    for (const char32_t codePoint : codePoints)
        text.push_back(static_cast<Uint16>(codePoint));
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y)
{
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

GlyphMask CropToInk(const SDL_Surface& surface, SDL_Point pen)
{
    SDL_Point first{surface.w, surface.h};
    SDL_Point last{-1, -1};
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (AlphaAt(surface, x, y) != 0)
            {
                first = {std::min(first.x, x), std::min(first.y, y)};
                last = {std::max(last.x, x), y};
            }
    if (last.y < 0)
        return {};

    GlyphMask mask{last.x - first.x + 1, last.y - first.y + 1, first.x - pen.x, first.y - pen.y};
    mask.coverage.reserve(mask.width * mask.height);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            mask.coverage.push_back(AlphaAt(surface, x, y));
    return mask;
}
}

// One handle serves every size: each would hold its own copy of the tables, which in an East Asian font are megabytes.
struct FontFace::Handles
{
    Handles(const std::string& path, int index) : file(path), font(Open(path, file.Bytes(), index)) {}

    TTF_Font* AtSize(int wanted)
    {
        if (std::exchange(size, wanted) != wanted)
            TTF_SetFontSize(font.get(), wanted);
        return font.get();
    }

    MappedFile file;
    LibraryUse library;
    FontHandle font;
    int size = s_MeasuringSize;
};

FontFace::FontFace(const std::string& path, int index) : m_Handles(std::make_unique<Handles>(path, index)) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t codePoint) const
{
    return TTF_GlyphIsProvided32(m_Handles->font.get(), codePoint) != 0;
}

float FontFace::Advance(char32_t codePoint) const
{
    int advance = 0;
    TTF_GlyphMetrics32(m_Handles->AtSize(s_MeasuringSize), codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / s_MeasuringSize;
}

// SDL_ttf's own kerning call reads only the old table, which our fonts lack; its shaper reads the new one.
float FontFace::Kerning(char32_t left, char32_t right) const
{
    if (std::max(left, right) > 0xffff)
        return 0;
    TTF_Font* const font = m_Handles->AtSize(s_MeasuringSize);
    const int apart = WidthBetweenBars(font, {left}) + WidthBetweenBars(font, {right}) - WidthBetweenBars(font, {});
    return static_cast<float>(WidthBetweenBars(font, {left, right}) - apart) / s_MeasuringSize;
}

GlyphMask FontFace::Render(char32_t codePoint, int size, int outline)
{
    TTF_Font* const font = m_Handles->AtSize(size);

    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font, codePoint, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    const SDL_Point pen{std::max(0, -inkLeft) + outline, std::max(TTF_FontAscent(font), inkTop) + outline};

    if (outline > 0)
        TTF_SetFontOutline(font, outline);
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, codePoint, {255, 255, 255, 255}), SDL_FreeSurface);
    if (outline > 0)
        TTF_SetFontOutline(font, 0);
    return surface ? CropToInk(*surface, pen) : GlyphMask{};
}
}
