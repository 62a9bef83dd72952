/*
 * Types a line out by raising the label's visible length by one on a timer in Update. SetText
 * restarts the count at zero, and ViewAllText moves it to the end, after which Update has nothing
 * to do.
 */
#include "story/player/TalkWindow.h"

namespace Kettlemoor
{
void TalkWindow::SetText(std::string text)
{
    SetAcitveWindow(!text.empty());
    m_Text.SetText(std::move(text));
    m_ViewTimer = 0;
    ShowUpTo(0);
}

void TalkWindow::SetName(std::string_view nameKey)
{
    if (!m_Name)
        return;
    m_Name->GetNode().Parent()->SetActive(!nameKey.empty());
    if (!nameKey.empty())
        m_Name->Bind("CharName", nameKey);
}

bool TalkWindow::ViewAllText()
{
    const bool wasWhole = !IsTyping();
    ShowUpTo(m_Text.Length());
    return wasWhole;
}

void TalkWindow::SetAcitveWindow(bool activeState)
{
    SetActive(activeState);
    // A line that was skipped must not take the next story's first tap.
    if (!activeState)
        ViewAllText();
}

void TalkWindow::ChangeLocalize(std::string text)
{
    m_Text.SetText(std::move(text));
    ViewAllText();
}

void TalkWindow::Update()
{
    if (!IsTyping())
        return;
    m_ViewTimer += DeltaTime();
    if (m_ViewTimer < m_ViewSpeed)
        return;
    // The excess is dropped, so a frame reveals at most one character: at 0.05 seconds each,
    // frames of 0.03 show one every second frame.
    m_ViewTimer = 0;
    ShowUpTo(m_ViewTextIndex + 1);
}

void TalkWindow::ShowUpTo(int codePoints)
{
    m_ViewTextIndex = codePoints;
    m_Text.SetVisibleLength(codePoints);
}
}
