#include "engine/text/Font.h"

namespace Engine
{
namespace
{
// From here on scripts are set on a grid, and have too many pairs to remember.
constexpr char32_t s_FirstUnkerned = 0x2e80;
}

FontFace& Font::Face()
{
    return m_Face ? *m_Face : m_Face.emplace(m_Path, m_FaceIndex);
}

float Font::Advance(char32_t codePoint)
{
    const auto [entry, isNew] = m_Advances.try_emplace(codePoint);
    if (isNew)
        entry->second = Face().Advance(codePoint);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right)
{
    if (left >= s_FirstUnkerned || right >= s_FirstUnkerned)
        return 0;
    const auto [entry, isNew] = m_Kernings.try_emplace({left, right});
    if (isNew)
        entry->second = Face().Kerning(left, right);
    return entry->second;
}
}
