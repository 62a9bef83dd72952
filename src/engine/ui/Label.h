#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
// A block of text in its node's rectangle. "<sprite=N>" in the text draws a sprite in line.
class Label : public Component
{
public:
    explicit Label(Node& node);
    ~Label() override;

    const std::string& Text() const;
    // Also ends any binding. Setting the text it already has costs nothing.
    void SetText(std::string text);
    // Shows a table's entry, and follows the language from now on.
    void Bind(std::string_view table, std::string_view key);

    // In code points.
    int Length() const;
    // Shows only the first so many code points, each where it will stand in the whole. A new text shows whole.
    void SetVisibleLength(int codePoints);

    // Whether a text would stay inside the rectangle, shrunk as far as it may be.
    bool Fits(std::string_view text);
    bool Overflows() { return !Fits(Text()); }

    Vec2 Measure(Vec2 room) override;
    void Draw(const Painter& painter) override;

    Color color;
};
}
