/*
 * Turns names of nodes into taps, swipes and the back key, at the pace of a person. Tap and
 * TapToLeave wait for their target and throw with the reason if it stays out of reach, whereas
 * TryTap asks once and answers false. Taps and the back key leave their time in m_LatestTouch,
 * from which the pauses after them are counted. Where a touch changes the dialog, the old one is
 * noted first and the wait is for it to go.
 */
#include "drive/bot/Hands.h"

#include "drive/Nodes.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "framework/CommonLifetimeScope.h"

#include <fmt/format.h>

namespace Drive
{
using Kettlemoor::ModalIndex;

namespace
{
constexpr float s_SecondsPerTap = 0.6f;
constexpr float s_SecondsPerScreen = 1.2f;
constexpr float s_SecondsPerSwipe = 0.4f;
constexpr int s_MostSwipes = 40;
}

ModalIndex Hands::Dialog() const
{
    // A negative number from the driver is read as 0.
    return static_cast<ModalIndex>(std::max(m_Driver.Dialog(), 0));
}

bool Hands::IsDialogComing() const
{
    return m_Driver.Application().Common().modalChanger.HasReserve();
}

bool Hands::IsShown(std::string_view name) const
{
    return !FindShown(m_Driver.Runtime().stage.Root(), name).empty();
}

// Throws if nothing of that name is shown, so whoever is unsure asks IsShown first.
bool Hands::IsUsable(std::string_view name) const
{
    return Shown(name).As<Engine::Control>().IsInteractable();
}

void Hands::Await(std::string_view what, const std::function<bool()>& hasHappened, float seconds)
{
    if (!m_Driver.WaitUntil(hasHappened, seconds))
        throw std::runtime_error(fmt::format("waited in vain for {}; dialog {} is on top", what, m_Driver.Dialog()));
}

void Hands::Await(ModalIndex dialog)
{
    Await(fmt::format("dialog {}", static_cast<int>(dialog)), [&] { return Dialog() == dialog; });
    TakeInScreen();
}

bool Hands::TryTap(std::string_view name)
{
    const std::optional<Vec2> point = m_Driver.TapPoint(name);
    // No waiting for the target, so a miss takes no play time.
    if (point)
        Land(*point);
    return point.has_value();
}

void Hands::Tap(std::string_view name, float patience)
{
    Land(Reach(name, patience));
}

void Hands::TapToLeave(std::string_view name)
{
    const Vec2 point = Reach(name, s_Patience);
    // Noted once the target is within reach but before the touch. Any earlier, a dialog opening
    // during the wait would pass for the one left; any later, the old one might be gone already.
    const ModalIndex dialog = Dialog();
    Land(point);
    AwaitLeaving(dialog);
}

void Hands::GoBack()
{
    const ModalIndex dialog = Dialog();
    Pause(s_SecondsPerTap);
    // Set by hand, because the key does not go through Land.
    m_LatestTouch = m_Driver.PlayTime();
    m_Driver.Press(Engine::Key::Back);
    AwaitLeaving(dialog);
}

// A long list makes only the rows near its window, so the name may be nowhere yet.
void Hands::ScrollTo(std::string_view name, std::string_view list)
{
    auto& view = Shown(list).As<Engine::ScrollView>();
    const Engine::Rect window = view.GetNode().ScreenRect();
    bool isBelow = true;
    // Ends when the name can be tapped, not merely when it is shown, as a row may be there but cut
    // off by the window.
    for (int swipes = 0; !m_Driver.TapPoint(name); ++swipes)
    {
        if (swipes == s_MostSwipes)
            throw std::runtime_error(fmt::format("scrolled in vain: {}", WhyNotTappable(m_Driver.Runtime(), name)));
        // A row that exists gives the direction by its place, with y growing downwards. One not
        // yet made is sought in the same direction until an end of the list: above 0.99 is the
        // top, so the search goes down, and below 0.01 it turns back up.
        if (IsShown(name))
            isBelow = Shown(name).ScreenRect().Center().y > window.Center().y;
        else if (const float position = view.VerticalNormalizedPosition(); position < 0.01f || position > 0.99f)
            isBelow = position > 0.5f;

        // A quarter of the window to either side of its centre, so a window 600 high is dragged by
        // 300 and rows are not jumped over.
        const Vec2 halfSwipe{0, window.height * (isBelow ? 0.25f : -0.25f)};
        m_Driver.Drag(window.Center() + halfSwipe, window.Center() - halfSwipe, s_SecondsPerSwipe);
        Pause(s_SecondsPerTap);
    }
}

Node& Hands::Shown(std::string_view name) const
{
    const std::vector<Node*> found = FindShown(m_Driver.Runtime().stage.Root(), name);
    return found.empty() ? throw std::runtime_error(WhyNotTappable(m_Driver.Runtime(), name)) : *found.front();
}

Vec2 Hands::Reach(std::string_view name, float patience)
{
    std::optional<Vec2> point;
    // The test also stores the point, so the one returned is from the very check that ended the
    // wait.
    if (!m_Driver.WaitUntil([&] { return (point = m_Driver.TapPoint(name)).has_value(); }, patience))
        throw std::runtime_error(WhyNotTappable(m_Driver.Runtime(), name));
    return *point;
}

void Hands::Land(Vec2 point)
{
    m_LatestTouch = m_Driver.PlayTime();
    m_Driver.Tap(point);
    // The time the tap itself took is taken off: after 0.1 seconds, 0.5 remain.
    Pause(s_SecondsPerTap - SinceTouch());
}

void Hands::AwaitLeaving(ModalIndex dialog)
{
    Await("the dialog to close", [&] { return Dialog() != dialog; });
    TakeInScreen();
}

// Counted from the touch, so that the frames a dialog takes to come and go do not set the pace.
void Hands::TakeInScreen()
{
    // A dialog that took 0.9 seconds to change leaves 0.3 to look at the new screen.
    Pause(s_SecondsPerScreen - SinceTouch());
}

float Hands::SinceTouch() const
{
    // Subtracted as doubles and only then narrowed, since a float would lose fine steps after
    // hours of play.
    return static_cast<float>(m_Driver.PlayTime() - m_LatestTouch);
}
}
