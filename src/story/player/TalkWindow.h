#pragma once

#include "engine/ui/Label.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// A window in which a line is typed out. The whole line is laid out first, so no word jumps as it grows.
class TalkWindow : public Component
{
public:
    using Component::Component;

    // An empty text hides it.
    void SetText(std::string text);
    // A key of the table "CharName".
    void SetName(std::string_view nameKey);
    // Shows the rest at once. True if there was none left.
    bool ViewAllText();
    void SetAcitveWindow(bool activeState);
    // Replaces the text without typing it.
    void ChangeLocalize(std::string text);

    void Update() override;

private:
    bool IsTyping() const { return m_ViewTextIndex < m_Text.Length(); }
    void ShowUpTo(int codePoints);

    Label& m_Text = Part<Label>("m_Text");
    Label* const m_Name = OptionalPart<Label>("m_Name");
    // Seconds a character.
    const float m_ViewSpeed = Setting().Number("m_ViewSpeed", 0.05f);
    int m_ViewTextIndex = 0;
    float m_ViewTimer = 0;
};
}
