#include "engine/assets/Sprite.h"

#include "engine/assets/SpriteCache.h"

#include <algorithm>

namespace Engine
{
void Sprite::Draw(const Painter& painter, const Rect& source, const Rect& target, Color color) const
{
    // Asked before the pixels are, so that the rows scrolled out of a long list are never decoded.
    if (!painter.Shows(target, color))
        return;

    // The nine pieces of a sliced sprite must all come from one picture, however far each is stretched.
    const bool keepsItsScale = m_Slice != Insets{} || source.IsEmpty();
    const float scale = keepsItsScale ? 1 : std::max(target.width / source.width, target.height / source.height);
    const std::shared_ptr<const Bitmap>& bitmap = m_Cache->Pixels(*this, painter.Density() * scale);
    if (!bitmap)
        return;
    const Vec2 density{bitmap->width / m_Size.x, bitmap->height / m_Size.y};
    painter.Draw(bitmap, Rect::At(source.Origin() * density, source.Size() * density), target, color);
}
}
