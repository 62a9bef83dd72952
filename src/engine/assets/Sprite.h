#pragma once

#include "engine/draw/DrawList.h"

#include <string>

namespace Engine
{
class SpriteCache;

// One picture of an atlas. Its measures are in design pixels and known from the start; its pixels are decoded
// when it is first drawn, at the density it is drawn at. It lives as long as the sprite library.
class Sprite
{
public:
    // "Atlas/Name".
    const std::string& Name() const { return m_Name; }
    Vec2 Size() const { return m_Size; }
    // From the top left corner.
    Vec2 Pivot() const { return m_Pivot; }
    // The borders that do not stretch; all zero for a plain picture.
    const Insets& Slice() const { return m_Slice; }

    // Draws the piece `source` of the sprite, in design pixels, over `target`.
    void Draw(const Painter& painter, const Rect& source, const Rect& target, Color color) const;
    void Draw(const Painter& painter, const Rect& target, Color color) const
    {
        Draw(painter, Rect::At({}, m_Size), target, color);
    }

private:
    friend class SpriteLibrary;

    std::string m_Name;
    Vec2 m_Size;
    Vec2 m_Pivot;
    Insets m_Slice;
    SpriteCache* m_Cache = nullptr;
};
}
