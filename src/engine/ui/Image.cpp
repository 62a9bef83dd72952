/*
 * Draws a sprite or a flat colour into its node. SetSprite stores the sprite and asks for a new
 * layout, Measure then offers the sprite's size, and Draw asks Target for the full rectangle, cuts
 * it down by fillAmount and picks one of three ways to paint it. A sprite with borders is painted
 * as nine pieces, any other as one stretched piece.
 */
#include "engine/ui/Image.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <array>

namespace Engine
{
namespace
{
bool IsSliced(const Sprite& sprite)
{
    return sprite.Slice() != Insets{};
}

// Where a length is cut into border, middle and border.
std::array<float, 4> Cuts(float start, float length, float before, float after)
{
    return {start, start + before, start + length - after, start + length};
}

// The borders shrink together when the target is too small for them, so round corners stay round.
void DrawSliced(const Painter& painter, const Sprite& sprite, const Rect& target, Color color)
{
    // The tighter axis sets one factor for all four borders. Borders of 40 and 40 on a target 60
    // wide give 60 / 80 = 0.75, so each is drawn 30 wide and the middle column, now 0 wide, is
    // skipped.
    const Insets& slice = sprite.Slice();
    const Vec2 borders = slice.Total();
    const float shrink = std::min({1.f, borders.x > 0 ? target.width / borders.x : 1, //
                                   borders.y > 0 ? target.height / borders.y : 1});
    const auto fromX = Cuts(0, sprite.Size().x, slice.left, slice.right);
    const auto fromY = Cuts(0, sprite.Size().y, slice.top, slice.bottom);
    const auto toX = Cuts(target.x, target.width, slice.left * shrink, slice.right * shrink);
    const auto toY = Cuts(target.y, target.height, slice.top * shrink, slice.bottom * shrink);
    const auto piece = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (const Rect to = piece(toX, toY, column, row); !to.IsEmpty())
                sprite.Draw(painter, piece(fromX, fromY, column, row), to, color);
}
}

Image::Image(Node& node, Fit fit)
    : Component(node), color(Setting().Colour("color")), fillAmount(Setting().Number("amount", 1)),
      m_Fit(Setting().Choice("fit", {"contain", "stretch", "cover"}, fit)),
      m_IsPlain(Setting().Has("color") && !Setting().Has("src"))
{
    if (Setting().Has("src"))
        SetSprite(Setting().Text("src"));
}

void Image::SetSprite(const Sprite* sprite)
{
    // From here on a null sprite means nothing is drawn, even if the node began as a plain colour.
    m_IsPlain = false;
    if (std::exchange(m_Sprite, sprite) != sprite && m_Fit != Fit::Pivot)
        GetNode().InvalidateLayout();
}

void Image::SetSprite(std::string_view name)
{
    SetSprite(&GetRuntime().sprites.Get(name, Setting().where));
}

Vec2 Image::Measure(Vec2)
{
    if (!m_Sprite || m_Fit == Fit::Pivot)
        return {};
    // A frame takes the size of what it holds.
    if (IsSliced(*m_Sprite) && !GetNode().Children().empty())
        return {};
    return m_Sprite->Size() - GetNode().GetBox().padding.Total();
}

void Image::Draw(const Painter& painter)
{
    if (!m_Sprite && !m_IsPlain)
        return;
    const Rect whole = Target();
    Rect shown = whole;
    // Written so that a negative or NaN amount gives 0.
    shown.width *= fillAmount > 0 ? std::min(fillAmount, 1.f) : 0;
    if (m_Fit == Fit::Cover)
        shown = shown.Intersection(GetNode().LocalRect());
    if (shown.IsEmpty())
        return;

    // A sliced sprite is fitted to the shortened rectangle, so a half-full gauge keeps both of its
    // end caps.
    if (!m_Sprite)
        painter.Fill(shown, color);
    else if (IsSliced(*m_Sprite))
        DrawSliced(painter, *m_Sprite, shown, color);
    else
    {
        // Converts the shown part back to sprite pixels, so it is cropped and not squeezed. A
        // sprite 100 wide drawn 200 wide has a ratio of 0.5; at a fill of 0.25 the 50 shown come
        // from its first 25.
        const Vec2 ratio{m_Sprite->Size().x / whole.width, m_Sprite->Size().y / whole.height};
        m_Sprite->Draw(painter, Rect::At((shown.Origin() - whole.Origin()) * ratio, shown.Size() * ratio), shown,
                       color);
    }
}

Rect Image::Target() const
{
    const Rect rect = GetNode().LocalRect();
    if (!m_Sprite)
        return rect;
    const Vec2 natural = m_Sprite->Size();
    if (m_Fit == Fit::Pivot)
        return Rect::At(m_Sprite->Pivot() * -1, natural);
    if (m_Fit == Fit::Stretch || IsSliced(*m_Sprite))
        return rect;
    // A 100x100 sprite in a 200x100 rectangle has scales 2 and 1: contain gives 100x100, cover
    // gives 200x200, which Draw then trims to the rectangle.
    const auto [contain, cover] = std::minmax({rect.width / natural.x, rect.height / natural.y});
    const Vec2 size = natural * (m_Fit == Fit::Cover ? cover : contain);
    return Rect::At(rect.Center() - size / 2, size);
}
}
