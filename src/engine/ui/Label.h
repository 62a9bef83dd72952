#pragma once

#include "engine/scene/Component.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace Engine
{
// A block of text in its node's rectangle. "<sprite=N>" in the text draws a sprite in line. It shapes, measures
// and renders its text when first asked, and keeps each result until something that it depends on changes.
class Label : public Component
{
public:
    explicit Label(Node& node);

    const std::string& Text() const { return m_Text; }
    // Also ends any binding. Setting the text it already has costs nothing.
    void SetText(std::string text);
    // Shows a table's entry, and follows the language from now on. An empty key shows nothing.
    void Bind(std::string_view table, std::string_view key);

    // In code points.
    int Length() const { return CountCharacters(m_Text); }
    // Shows only the first so many code points, each where it will stand in the whole. A new text shows whole.
    void SetVisibleLength(int codePoints) { m_VisibleLength = codePoints; }

    // How a text would be set in the rectangle.
    TextLayout Typeset(std::string_view text);
    // Whether a text would stay inside the rectangle, shrunk as far as it may be.
    bool Fits(std::string_view text) { return Typeset(text).fits; }
    bool Overflows() { return !Fits(Text()); }

    Vec2 Measure(Vec2 room) override;
    void Draw(const Painter& painter) override;

    Color color;

private:
    struct Measurement
    {
        Vec2 room;
        Vec2 extent;
    };

    // The text as it is drawn in a box of one size at one density, in pixels of that density from the box's corner.
    struct Rendering
    {
        struct Piece
        {
            GlyphImage fill;
            GlyphImage outline;
            const Sprite* sprite = nullptr;
            Rect spriteRect;
        };

        Vec2 box;
        float density = 0;
        // One for each character.
        std::vector<Piece> pieces;
    };

    void ReadOutline();
    void ReadText();
    void Show(std::string text);
    void Invalidate();
    Rect ContentRect() const;
    const Sprite* InlineSprite(int number) const;
    std::vector<Character> ShapeText(std::string_view text) const;
    const std::vector<Character>& Characters();
    Rendering Render(Vec2 box, float density);

    TextStyle m_Style;
    float m_OutlineWidth = 0;
    Color m_OutlineColor;
    std::string m_SpritePrefix;

    std::string m_Text;
    std::optional<int> m_VisibleLength;
    Owner m_Binding;

    std::optional<std::vector<Character>> m_Characters;
    std::vector<Measurement> m_Measurements;
    Rendering m_Rendering;
};
}
