#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class Sprite;

// A sprite, or a plain colour, on a node.
class Image : public Component
{
public:
    enum class Fit
    {
        // As large as fits the rectangle; a sprite with borders is nine-sliced over all of it.
        Contain,
        Stretch,
        Cover,
        // At its own size about the node's origin, whatever the rectangle.
        Pivot,
    };

    explicit Image(Node& node, Fit fit = Fit::Contain);

    const Sprite* GetSprite() const { return m_Sprite; }
    // With none, it draws nothing.
    void SetSprite(const Sprite* sprite);
    // "Atlas/Name", which must exist.
    void SetSprite(std::string_view name);

    Vec2 Measure(Vec2 room) override;
    void Draw(const Painter& painter) override;

    Color color;
    // How much of it shows from the left, for gauges. It is clamped when drawn.
    float fillAmount = 1;

private:
    Rect Target() const;

    const Sprite* m_Sprite = nullptr;
    Fit m_Fit;
    bool m_IsPlain;
};
}
