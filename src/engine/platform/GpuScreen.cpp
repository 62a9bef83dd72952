/*
 * Draws a list of quads through an SDL renderer. Show drops stale textures, clears, passes the
 * quads to Draw in list order and presents. Draw fetches the texture from TextureOf, sets the clip
 * and hands DrawGrid the lines that cut the quad into cells, whose corners VertexOf computes.
 * Colours are multiplied by alpha throughout, so the renderer and the textures must share the
 * blend mode of PremultipliedBlending.
 */
#include "engine/platform/GpuScreen.h"

#include "engine/core/Log.h"
#include "engine/draw/PixelBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Engine
{
namespace
{
// A line across the unit square, and how solid the quad is on it.
struct GridLine
{
    float at;
    float opacity;
};

constexpr GridLine s_HardSides[] = {{0, 1}, {1, 1}};
constexpr int s_MostLines = 4;

SDL_BlendMode PremultipliedBlending()
{
    // The source is added as it is, and the target is scaled by what the source's alpha leaves.
    // Half-opaque white, held as 128, over white gives 128 + 255 * 127 / 255 = 255.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Two opposite sides of a turned quad, each fading over its `fade` device pixels.
std::array<GridLine, s_MostLines> SoftSides(float length, float firstFade, float lastFade)
{
    // Half a device pixel as a fraction of the side. With a length of 100 and a fade of 2, the
    // lines fall at -0.01 and 0.01, one pixel outside the edge and one inside. The lower bound of
    // 1 avoids dividing by zero for a quad with no extent.
    const float halfPixel = 0.5f / std::max(length, 1.f);
    const float first = firstFade * halfPixel;
    const float last = lastFade * halfPixel;
    return {{{-first, 0}, {first, 1}, {1 - last, 1}, {1 + last, 0}}};
}

SDL_Vertex VertexOf(const Quad& quad, GridLine column, GridLine row)
{
    const float alpha = std::clamp(quad.tint.a, 0.f, 1.f) * column.opacity * row.opacity;
    // Multiplies the channel by alpha, as the blending expects. With an alpha of 0.5, a full
    // channel becomes 128, and so does the alpha byte, which is the channel value 1.
    const auto byte = [alpha](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * alpha * 255));
    };
    const Vec2 position = quad.placement.Apply({column.at, row.at});
    SDL_Vertex vertex{{position.x, position.y}, {byte(quad.tint.r), byte(quad.tint.g), byte(quad.tint.b), byte(1)}};
    if (quad.bitmap)
    {
        const Vec2 pixel = Transform::Onto(quad.source).Apply({column.at, row.at});
        // Soft sides have lines outside the unit square, which can map beyond the bitmap. Clamping
        // makes the fringe repeat the edge.
        vertex.tex_coord = {std::clamp(pixel.x / quad.bitmap->width, 0.f, 1.f),
                            std::clamp(pixel.y / quad.bitmap->height, 0.f, 1.f)};
    }
    return vertex;
}

void DrawGrid(SDL_Renderer& renderer, SDL_Texture* texture, const Quad& quad, std::span<const GridLine> columns,
              std::span<const GridLine> rows)
{
    // Room for 3 by 3 cells of two triangles, 54 vertices in all. Callers must not pass more than
    // s_MostLines lines either way. Hard sides make a single cell of 6.
    SDL_Vertex vertices[(s_MostLines - 1) * (s_MostLines - 1) * 6];
    int count = 0;
    for (std::size_t y = 1; y < rows.size(); ++y)
    {
        for (std::size_t x = 1; x < columns.size(); ++x)
        {
            const SDL_Vertex topRight = VertexOf(quad, columns[x], rows[y - 1]);
            const SDL_Vertex bottomLeft = VertexOf(quad, columns[x - 1], rows[y]);
            for (const SDL_Vertex& vertex : {VertexOf(quad, columns[x - 1], rows[y - 1]), topRight, bottomLeft,
                                             bottomLeft, topRight, VertexOf(quad, columns[x], rows[y])})
                vertices[count++] = vertex;
        }
    }
    SDL_RenderGeometry(&renderer, texture, vertices, count, nullptr, 0);
}
}

std::unique_ptr<Screen> GpuScreen::Open(SDL_Window& window)
{
    // SDL reads this hint when it creates the renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Sdl::Owned<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Setting the mode fails if the driver does not support it, which makes this the test of the
    // driver. The mode also serves quads without a texture.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0)
        return nullptr;
    return std::make_unique<GpuScreen>(std::move(renderer));
}

Vec2 GpuScreen::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer.get(), &width, &height);
    return Vec2(width, height);
}

void GpuScreen::Show(const DrawList& list, const DrawList& shown)
{
    // When a phone takes the picture away, it may take the textures too.
    std::erase_if(m_Textures, [&shown](const auto& entry) { return shown.empty() || entry.first.expired(); });
    SDL_RenderClear(m_Renderer.get());
    for (const Quad& quad : list)
        Draw(quad);
    SDL_RenderPresent(m_Renderer.get());
}

// The map orders its keys by owner, so an expired key still has its place and can be erased, and a
// new bitmap at an old address is not mistaken for the old one.
SDL_Texture* GpuScreen::TextureOf(const std::shared_ptr<const Bitmap>& bitmap)
{
    if (const auto found = m_Textures.find(bitmap); found != m_Textures.end())
        return found->second.get();

    // The entry is made before the texture. If creation fails it stays empty, so later calls
    // return null without trying or logging again until Show drops it.
    Sdl::Owned<SDL_Texture>& texture = m_Textures[bitmap];
    texture.reset(
        SDL_CreateTexture(m_Renderer.get(), Sdl::pixelFormat, SDL_TEXTUREACCESS_STATIC, bitmap->width, bitmap->height));
    if (!texture)
    {
        Log::Error(fmt::format("no texture of {}x{}: {}", bitmap->width, bitmap->height, SDL_GetError()));
        return nullptr;
    }
    // Pixels are uploaded only here, so a later change to the bitmap would not be seen. The last
    // argument is the bytes in a row, at 4 a pixel.
    SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels.data(), bitmap->width * 4);
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture.get();
}

void GpuScreen::Draw(const Quad& quad)
{
    const PixelBox clip = PixelBox::Of(quad.clip);
    SDL_Texture* texture = quad.bitmap && !quad.bitmap->pixels.empty() ? TextureOf(quad.bitmap) : nullptr;
    // A quad without a bitmap is drawn in its plain tint, but one whose bitmap has no pixels or no
    // texture is skipped.
    if (clip.IsEmpty() || (quad.bitmap && !texture))
        return;
    const SDL_Rect scissor{clip.left, clip.top, clip.Width(), clip.Height()};
    SDL_RenderSetClipRect(m_Renderer.get(), &scissor);

    if (quad.IsUpright())
        return DrawGrid(*m_Renderer, texture, quad, s_HardSides, s_HardSides);
    // The fades are in device pixels, so SoftSides needs the length of each axis to turn them into
    // fractions of the quad.
    const Insets outline = quad.Outline();
    DrawGrid(*m_Renderer, texture, quad, SoftSides(quad.placement.xAxis.Length(), outline.left, outline.right),
             SoftSides(quad.placement.yAxis.Length(), outline.top, outline.bottom));
}
}
