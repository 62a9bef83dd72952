#pragma once

#include "engine/platform/FontFace.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace Engine
{
// A face that opens its file when a glyph is first asked of it, and remembers what it has measured. In ems.
class Font
{
public:
    Font(std::string path, int faceIndex) : m_Path(std::move(path)), m_FaceIndex(faceIndex) {}

    bool IsOpen() const { return m_Face.has_value(); }
    FontFace& Face();

    bool Has(char32_t codePoint) { return Face().Has(codePoint); }
    float Advance(char32_t codePoint);
    float Kerning(char32_t left, char32_t right);

private:
    std::string m_Path;
    int m_FaceIndex;
    std::optional<FontFace> m_Face;
    std::unordered_map<char32_t, float> m_Advances;
    std::map<std::pair<char32_t, char32_t>, float> m_Kernings;
};
}
