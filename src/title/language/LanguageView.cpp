/*
 * Publishes a locale code when a language button is tapped, and marks the button for the current
 * locale on opening.
 */
#include "title/language/LanguageView.h"

#include "engine/Runtime.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Kettlemoor
{
LanguageView::LanguageButton::LanguageButton(Node& node)
    : Component(node), m_LanguageList(Engine::Split(Setting().Text("m_LanguageList")))
{
    // The view takes the first code of the list for its tap, so an empty list is refused here.
    if (m_LanguageList.empty())
        Setting().Fail("m_LanguageList needs a locale code");
}

LanguageView::LanguageView(Node& node) : ClosableView(node)
{
    for (LanguageButton* button : m_LanguageButtonList)
        button->m_Button.onClickObserve().Subscribe(
            *this, [this, code = std::string(button->m_LanguageList.front())] { m_OnChange.Publish(code); });
}

Task<> LanguageView::Open()
{
    const std::string_view selected = GetRuntime().strings.Locale();
    // Compares with all of a button's codes, so one that lists "en" and "fr" is marked under
    // either.
    for (LanguageButton* button : m_LanguageButtonList)
        button->m_EnableIcon.SetActive(std::ranges::count(button->m_LanguageList, selected) > 0);
    co_await ClosableView::Open();
}
}
