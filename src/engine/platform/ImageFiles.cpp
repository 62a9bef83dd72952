/*
 * Converts between PNG files and bitmaps of 32-bit pixels by libpng's simplified interface.
 * ReadPng multiplies colours by alpha on the way in, once per palette entry where there is a
 * palette and once per pixel otherwise. WritePng encodes in memory with EncodePng and leaves the
 * disk to Files::Replace.
 */
#include "engine/platform/ImageFiles.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Sdl.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace Engine
{
namespace
{
// Either byte order gives the same number in a native integer, with alpha in the top 8 bits and
// blue in the lowest. The shifts in Premultiplied rely on that.
constexpr png_uint_32 s_PixelFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

std::uint32_t Premultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    // Adding 127 rounds to the nearest: a channel of 200 with an alpha of 128 gives (25600 + 127)
    // / 255 = 100.
    const auto channel = [=](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void Premultiply(std::span<std::uint32_t> pixels)
{
    // Opaque pixels would come out unchanged, so they are skipped.
    for (std::uint32_t& pixel : pixels)
        if (pixel >> 24 != 255)
            pixel = Premultiplied(pixel);
}
}

Bitmap ReadPng(const std::string& path)
{
    png_image file{.version = PNG_IMAGE_VERSION};
    // Releases libpng's state on every way out, including the throws below.
    const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&file, png_image_free);
    if (!png_image_begin_read_from_file(&file, path.c_str()))
        throw ContentError(path, file.message);
    const auto read = [&](png_uint_32 format, void* samples, void* palette) {
        file.format = format;
        if (!png_image_finish_read(&file, nullptr, samples, 0, palette))
            throw ContentError(path, file.message);
    };

    Bitmap bitmap{static_cast<int>(file.width), static_cast<int>(file.height)};
    // Widened before multiplying, since 70000 by 70000 would overflow 32 bits.
    bitmap.pixels.resize(std::size_t{file.width} * file.height);
    if (file.format & PNG_FORMAT_FLAG_COLORMAP)
    {
        // Most sprites have a palette, and then only its colours need converting.
        std::array<std::uint32_t, 256> palette{};
        // An index is one byte and the palette has 256 entries, so no lookup can fall outside it.
        std::vector<std::uint8_t> indices(bitmap.pixels.size());
        read(s_PixelFormat | PNG_FORMAT_FLAG_COLORMAP, indices.data(), palette.data());
        Premultiply(palette);
        std::ranges::transform(indices, bitmap.pixels.begin(), [&](std::uint8_t index) { return palette[index]; });
        return bitmap;
    }
    // Has to be taken before read, which overwrites the format with the one asked for.
    const bool hasAlpha = file.format & PNG_FORMAT_FLAG_ALPHA;
    read(s_PixelFormat, bitmap.pixels.data(), nullptr);
    if (hasAlpha)
        Premultiply(bitmap.pixels);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap)
{
    const Sdl::Owned<SDL_Surface> surface = Sdl::SurfaceOf(bitmap);
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(bitmap.width),
                   .height = static_cast<png_uint_32>(bitmap.height),
                   .format = s_PixelFormat};
    // An upper bound for the buffer. The write then sets size to the bytes really used, and only
    // those are returned.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(file);
    const auto png = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&file, png.get(), &size, 0, surface->pixels, 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a picture: ") + file.message);
    return {png.get(), size};
}

void WritePng(const std::string& path, const Bitmap& bitmap)
{
    // Encoding comes first, so if it throws, the file on disk has not been touched.
    Files::Replace(path, EncodePng(bitmap));
}
}
