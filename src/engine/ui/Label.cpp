/*
 * Turns a string into positioned glyphs and inline sprites, in stages that are each kept for
 * reuse. Text arrives through SetText or a bound table entry, and both end in Show, which drops
 * the kept stages through Invalidate when the text differs. Measure and Draw then rebuild what
 * they need: Characters shapes the text, TextLayout::Fit sizes and breaks it, and Render fetches
 * the glyph images. Whatever else changes the shaped characters must also call Invalidate, or
 * stale results are drawn.
 */
#include "engine/ui/Label.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine
{
namespace
{
constexpr float s_DefaultShrink = 0.7f;
// Layout may offer a label a few different rooms in one pass.
constexpr std::size_t s_MeasurementsKept = 4;
// How far glyphs are stretched before they are rendered again at twice the size.
constexpr float s_MaxStretch = 1.2f;

float ReadAlignment(const Element& element, std::string_view name, std::initializer_list<std::string_view> words)
{
    // The index of the word, 0, 1 or 2, becomes 0, 0.5 or 1. Without the attribute the index is 1,
    // the centre.
    return static_cast<float>(element.Choice(name, words, 1)) / 2;
}

TextStyle ReadStyle(const Element& element)
{
    TextStyle style;
    style.size = element.Number("font-size", style.size);
    style.minSize = element.Number("min-font-size", style.size * s_DefaultShrink);
    // Render divides by the size, so 0 cannot be let through.
    if (style.size <= 0 || style.minSize <= 0)
        element.Fail("a font size must be above 0");
    style.lineHeight = element.Number("line-height", style.lineHeight);
    style.align = {ReadAlignment(element, "text-align", {"left", "center", "right"}),
                   ReadAlignment(element, "text-valign", {"top", "center", "bottom"})};
    style.wraps = element.Flag("wrap", style.wraps);
    return style;
}

// The window's own density, halved or doubled: text that is popping in or pulsing reuses the glyphs it has at rest.
float DensityToRenderAt(float drawn, float window)
{
    // With a window density of 2, text drawn at 2.4 or less still uses 2, while 2.6 gives log2(2.6
    // / 2 / 1.2) = 0.12, rounded up to 1, and so 4. The clamp keeps the result between half and
    // four times the window's density, also when the text is scaled down to nothing.
    return window * std::exp2(std::clamp(std::ceil(std::log2(drawn / window / s_MaxStretch)), -1.f, 2.f));
}

// Puts glyphs that are drawn upright and at their own size exactly on the device's pixels.
Transform SnapIfAtRest(const Transform& transform)
{
    constexpr float nearly = 1e-3f;
    const Transform snapped{.origin = {std::round(transform.origin.x), std::round(transform.origin.y)}};
    // Measures how far the axes are from unscaled and unrotated. Text in motion or at another
    // scale keeps its exact transform, since rounding would make it jitter.
    const float error = (transform.xAxis - snapped.xAxis).Length() + (transform.yAxis - snapped.yAxis).Length();
    return error < nearly ? snapped : transform;
}

void DrawGlyph(const Painter& painter, const GlyphImage& glyph, Color color)
{
    if (!glyph.bitmap)
        return;
    const Vec2 size{static_cast<float>(glyph.bitmap->width), static_cast<float>(glyph.bitmap->height)};
    painter.Draw(glyph.bitmap, Rect::At({}, size), Rect::At(glyph.topLeft, size), color);
}
}

Label::Label(Node& node)
    : Component(node), color(Setting().Colour("color", *Color::Parse("ink"))), m_Style(ReadStyle(Setting())),
      m_SpritePrefix(Setting().Text("sprites"))
{
    ReadOutline();
    ReadText();
    // Other fonts change both shapes and sizes. This also brings back labels that measured as
    // empty before there was a chain.
    GetRuntime().fonts.onChainChanged().Subscribe(*this, [this] { Invalidate(); });
}

void Label::SetText(std::string text)
{
    // The binding ends first, or the next change of language would overwrite this text.
    m_Binding.StopActivities();
    Show(std::move(text));
}

void Label::Bind(std::string_view table, std::string_view key)
{
    StringTables& strings = GetRuntime().strings;
    // The names are copied because the views may be gone by the time the language changes.
    const auto showEntry = [this, &strings, tableName = std::string(table), entry = std::string(key)] {
        Show(entry.empty() ? std::string() : strings.Get(tableName, entry));
    };
    // Drops the subscription to the previous entry, so that just one entry drives the label.
    m_Binding.StopActivities();
    strings.onLocaleChanged().Subscribe(m_Binding, showEntry);
    showEntry();
}

TextLayout Label::Typeset(std::string_view text)
{
    // Shapes afresh and leaves the kept results alone, so a text can be tried without being shown.
    const Vec2 room = GetNode().Size() - GetNode().GetBox().padding.Total();
    return TextLayout::Fit(ShapeText(text), m_Style, room);
}

Vec2 Label::Measure(Vec2 room)
{
    // Returns before anything is stored, so this empty size is not mistaken for a real one later.
    if (!GetRuntime().fonts.HasChain())
        return {};
    if (const auto known = std::ranges::find(m_Measurements, room, &Measurement::room); known != m_Measurements.end())
        return known->extent;

    // The oldest measurement makes way for the new one.
    if (m_Measurements.size() == s_MeasurementsKept)
        m_Measurements.erase(m_Measurements.begin());
    // A text that is too wide claims no more than its room, so that it is seen to overflow.
    const Vec2 extent = TextLayout::Fit(Characters(), m_Style, room).extent;
    m_Measurements.push_back({room, {std::min(extent.x, room.x), extent.y}});
    return m_Measurements.back().extent;
}

void Label::Draw(const Painter& painter)
{
    // Lines that have scrolled out of sight are not even rendered. The margin is for ink that sticks out.
    const Rect box = ContentRect();
    // A negative inset grows the box by one font size on each side.
    const float margin = -m_Style.size;
    if (painter.transform.Bounds(box.Inset({margin, margin, margin, margin})).Intersection(painter.clip).IsEmpty())
        return;

    const float density = DensityToRenderAt(painter.Density(), GetRuntime().stage.ScreenToDevice().xAxis.Length());
    // Invalidate leaves a density of 0, which matches no real density and so forces a new
    // rendering.
    if (m_Rendering.box != box.Size() || m_Rendering.density != density)
        m_Rendering = Render(box.Size(), density);

    // Pieces are in pixels of the chosen density, so 1 / density brings them back to design units
    // before the painter's transform. At rest the two scales cancel out, which is what lets
    // SnapIfAtRest work.
    Painter inPixels = painter;
    inPixels.transform = SnapIfAtRest(painter.transform * Transform::Onto({box.x, box.y, 1 / density, 1 / density}));
    const int count = static_cast<int>(m_Rendering.pieces.size());
    // The clamp allows a visible length below 0 or beyond the end of the text.
    const auto shown = std::span(m_Rendering.pieces).first(std::clamp(m_VisibleLength.value_or(count), 0, count));

    // All outlines go down before any fill, or an outline would cover the edge of the glyph before
    // it.
    for (const Rendering::Piece& piece : shown)
        DrawGlyph(inPixels, piece.outline, m_OutlineColor.WithAlpha(m_OutlineColor.a * color.a));
    for (const Rendering::Piece& piece : shown)
    {
        // A sprite keeps its own colours and follows just the label's alpha.
        if (piece.sprite)
            piece.sprite->Draw(inPixels, piece.spriteRect, Color{}.WithAlpha(color.a));
        else
            DrawGlyph(inPixels, piece.fill, color);
    }
}

void Label::ReadOutline()
{
    if (!Setting().Has("outline"))
        return;
    const std::vector<std::string_view> words = Split(Setting().Text("outline"));
    const std::optional<float> width = words.size() == 2 ? ParseFloat(words[0]) : std::nullopt;
    const std::optional<Color> colour = words.size() == 2 ? Color::Parse(words[1]) : std::nullopt;
    // The dereferences below rely on Fail not returning.
    if (!width || !colour)
        Setting().Fail("\"outline\" must be a width and a colour");
    m_OutlineWidth = *width;
    m_OutlineColor = *colour;
}

void Label::ReadText()
{
    // Set directly, as nothing has been built from it yet. If there is a key, its entry replaces
    // this text.
    m_Text = Setting().Text("text");
    if (!Setting().Has("key"))
        return;
    const std::vector<std::string_view> address = Split(Setting().Text("key"), '/');
    if (address.size() != 2)
        Setting().Fail("\"key\" must be Table/KEY");
    Bind(address[0], address[1]);
}

void Label::Show(std::string text)
{
    // An equal text also keeps the visible length, so setting it again does not cut short a text
    // that is being revealed.
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    m_VisibleLength.reset();
    Invalidate();
}

void Label::Invalidate()
{
    m_Characters.reset();
    m_Measurements.clear();
    m_Rendering = {};
    GetNode().InvalidateLayout();
}

Rect Label::ContentRect() const
{
    return GetNode().LocalRect().Inset(GetNode().GetBox().padding);
}

const Sprite* Label::InlineSprite(int number) const
{
    const std::string name = m_SpritePrefix + std::to_string(number);
    const Sprite* const sprite = GetRuntime().sprites.Find(name);
    // The missing sprite is reported when the text is shaped, not on every draw, because the
    // characters are kept.
    if (!sprite)
        Log::Error(fmt::format("{}: no sprite \"{}\" for the text", Setting().where, name));
    return sprite;
}

std::vector<Character> Label::ShapeText(std::string_view text) const
{
    return Shape(text, GetRuntime().fonts, [this](int number) { return InlineSprite(number); });
}

const std::vector<Character>& Label::Characters()
{
    if (!m_Characters)
        m_Characters = ShapeText(m_Text);
    return *m_Characters;
}

Label::Rendering Label::Render(Vec2 box, float density)
{
    const std::vector<Character>& characters = Characters();
    const TextLayout layout = TextLayout::Fit(characters, m_Style, box);
    const std::vector<Vec2> pens = layout.Pens(characters, m_Style, box);
    const float em = layout.fontSize * density;
    // The outline shrinks along with the text. A width of 4 at size 40, fitted at 30 and drawn at
    // density 2, has an em of 60 and an outline of 4 * 60 / 40 = 6 pixels.
    const float outline = m_OutlineWidth * em / m_Style.size;
    GlyphCache& glyphs = GetRuntime().fonts.Glyphs();

    Rendering rendering{box, density};
    for (std::size_t i = 0; i < characters.size(); ++i)
    {
        const Character& character = characters[i];
        const Vec2 pen = pens[i] * density;
        // Added even for a character with neither sprite nor font, because Draw counts pieces as
        // characters when it limits the visible length.
        Rendering::Piece& piece = rendering.pieces.emplace_back();
        if (character.sprite)
        {
            // Centres the sprite on a line middleAboveBaseline ems above the baseline; y grows
            // downwards.
            const float top = pen.y - (middleAboveBaseline + inlineSpriteHeight / 2) * em;
            piece.sprite = character.sprite;
            piece.spriteRect = {pen.x, top, character.advance * em, inlineSpriteHeight * em};
        }
        else if (character.font)
        {
            piece.fill = glyphs.Get(*character.font, character.codePoint, em, 0, pen);
            if (outline > 0)
                piece.outline = glyphs.Get(*character.font, character.codePoint, em, outline, pen);
        }
    }
    return rendering;
}
}
