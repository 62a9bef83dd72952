#include "engine/platform/ImageFiles.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Sdl.h"

#include <SDL_image.h>

namespace Engine
{
namespace
{
std::uint32_t Premultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [=](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

Sdl::Owned<SDL_Surface> SurfaceOver(Bitmap& bitmap)
{
    return Sdl::Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                      32, bitmap.width * 4, Sdl::pixelFormat));
}
}

Bitmap ReadPng(const std::string& path)
{
    const Sdl::Owned<SDL_Surface> file(IMG_Load(path.c_str()));
    if (!file)
        throw ContentError(path, SDL_GetError());

    Bitmap bitmap{file->w, file->h, std::vector<std::uint32_t>(static_cast<std::size_t>(file->w) * file->h)};
    SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(file.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0)
        throw ContentError(path, SDL_GetError());
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = Premultiplied(pixel);
    return bitmap;
}

void WritePng(const std::string& path, const Bitmap& bitmap)
{
    const Sdl::Owned<SDL_Surface> surface = Sdl::SurfaceOf(bitmap);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        Sdl::Fail("write " + path);
}
}
