#include "engine/platform/ImageFiles.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Sdl.h"

#include <png.h>

#include <bit>

namespace Engine
{
namespace
{
constexpr png_uint_32 s_PixelFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

std::uint32_t Premultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [=](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}
}

Bitmap ReadPng(const std::string& path)
{
    png_image file{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&file, png_image_free);
    if (!png_image_begin_read_from_file(&file, path.c_str()))
        throw ContentError(path, file.message);

    file.format = s_PixelFormat;
    Bitmap bitmap{static_cast<int>(file.width), static_cast<int>(file.height)};
    bitmap.pixels.resize(std::size_t{file.width} * file.height);
    if (!png_image_finish_read(&file, nullptr, bitmap.pixels.data(), 0, nullptr))
        throw ContentError(path, file.message);
    for (std::uint32_t& pixel : bitmap.pixels)
        if (pixel >> 24 != 255)
            pixel = Premultiplied(pixel);
    return bitmap;
}

void WritePng(const std::string& path, const Bitmap& bitmap)
{
    const Sdl::Owned<SDL_Surface> surface = Sdl::SurfaceOf(bitmap);
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(bitmap.width),
                   .height = static_cast<png_uint_32>(bitmap.height),
                   .format = s_PixelFormat};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(file);
    const auto png = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&file, png.get(), &size, 0, surface->pixels, 0, nullptr))
        throw std::runtime_error("cannot encode " + path + ": " + file.message);
    Files::Replace(path, {png.get(), size});
}
}
