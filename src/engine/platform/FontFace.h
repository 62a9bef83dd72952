#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
// How much of each pixel a glyph covers, row by row from the top.
struct GlyphMask
{
    int width = 0;
    int height = 0;
    // The top left corner, from the pen's place on the baseline.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// One face of an open font file. Measures are in ems and unhinted, so they hold at every size.
class FontFace
{
public:
    // A file that is not a font is a ContentError.
    FontFace(const std::string& path, int index);
    ~FontFace();

    bool Has(char32_t codePoint) const;
    float Advance(char32_t codePoint) const;
    float Kerning(char32_t left, char32_t right) const;
    // The glyph with an em of `size` pixels; or, given an outline, a band reaching that far either side of its edge.
    GlyphMask Render(char32_t codePoint, int size, int outline);

private:
    struct Handles;
    std::unique_ptr<Handles> m_Handles;
};
}
