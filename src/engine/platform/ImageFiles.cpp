#include "engine/platform/ImageFiles.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Files.h"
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

// A stream whose writes go to the end of a text.
SDL_RWops StreamInto(std::string& bytes)
{
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* items, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(items), size * count);
        return count;
    };
    return stream;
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

// Encoded in memory, because SDL would not notice a full disk.
void WritePng(const std::string& path, const Bitmap& bitmap)
{
    const Sdl::Owned<SDL_Surface> surface = Sdl::SurfaceOf(bitmap);
    std::string png;
    SDL_RWops stream = StreamInto(png);
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        Sdl::Fail("encode " + path);
    Files::Replace(path, png);
}
}
