#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Engine
{
// A box for a whole number. A tap empties it, and what is typed next goes in.
class NumberField : public Control
{
public:
    using Control::Control;

    const std::string& Text() const { return m_Text.Text(); }
    void SetText(std::string text) { m_Text.SetText(std::move(text)); }
    // 0 when the text is empty or no whole number.
    int Value() const;

    void OnFocus(bool hasFocus) override;
    void OnText(const std::string& typed) override;
    void OnKey(Key key) override;

protected:
    void Activate(const Pointer&) override { SetText({}); }

private:
    Label& m_Text = Part<Label>("Text");
    Node* m_Caret = OptionalPart("Caret");
};
}
