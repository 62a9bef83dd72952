/*
 * Writes a picture of two pixels with libpng in three formats and checks that ReadPng gives the
 * same premultiplied layout for each.
 */
#include "engine/platform/ImageFiles.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <png.h>

namespace Engine
{
namespace
{
TEST(ImageFiles, EveryKindOfBakedPictureIsReadWithItsAlphaMultipliedIn)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path("picture.png");
    const std::uint8_t colours[] = {255, 128, 0, 128, 10, 20, 30, 255};
    const auto pixelsOf = [&](png_uint_32 format, const std::uint8_t* samples) {
        png_image file{.version = PNG_IMAGE_VERSION, .width = 2, .height = 1, .format = format, .colormap_entries = 2};
        EXPECT_TRUE(png_image_write_to_file(&file, path.c_str(), 0, samples, 0, colours)) << file.message;
        return ReadPng(path).pixels;
    };

    // The indices swap the palette's two entries. At alpha 128 the green 128 becomes 128 * 128 /
    // 255 = 64, or 0x40.
    const std::uint8_t indices[] = {1, 0};
    EXPECT_THAT(pixelsOf(PNG_FORMAT_RGBA_COLORMAP, indices), testing::ElementsAre(0xff0a141e, 0x80804000));
    EXPECT_THAT(pixelsOf(PNG_FORMAT_RGBA, colours), testing::ElementsAre(0x80804000, 0xff0a141e));
    // Without alpha the same bytes are read in threes, so the second pixel is 128, 10, 20.
    EXPECT_THAT(pixelsOf(PNG_FORMAT_RGB, colours), testing::ElementsAre(0xffff8000, 0xff800a14));
}
}
}
