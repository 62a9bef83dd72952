#pragma once

#include "engine/ui/Label.h"

namespace Pendral
{
enum class TextColorTag
{
    Empty,
    Primary,
    Secondary,
    Caution,
    Attention,
    White,
    Max,
};

// The game's label.
class TextBase : public Engine::Label
{
public:
    using Label::Label;

    TextColorTag colorTag() const { return m_ColorTag; }
    void SetColorTag(TextColorTag tag) { m_ColorTag = tag; }

    // Spells a number that is not negative in the label's digit sprites.
    void SetNumberSpriteText(int srcNum);

    void OnDisable() override;

private:
    TextColorTag m_ColorTag = Setting().Choice(
        "m_ColorTag", {"Empty", "Primary", "Secondary", "Caution", "Attention", "White"}, TextColorTag::Empty);
};
}
