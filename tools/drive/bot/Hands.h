#pragma once

#include "drive/Driver.h"
#include "foundation/data/ScreenIndex.h"

namespace Drive
{
// Works the screen by the names of its nodes, no faster than a person does. What ought to come within reach and does
// not is thrown.
class Hands
{
public:
    explicit Hands(Driver& driver) : m_Driver(driver) {}

    // The dialog on top; Empty for none.
    Kettlemoor::ModalIndex Dialog() const;
    // A dialog has been asked for and is not open yet.
    bool IsDialogComing() const;
    bool IsShown(std::string_view name) const;
    // Whether the control of that name is not greyed out.
    bool IsUsable(std::string_view name) const;

    void Pause(float seconds) { m_Driver.Wait(seconds); }
    void Await(std::string_view what, const std::function<bool()>& hasHappened, float seconds = s_Patience);
    void Await(Kettlemoor::ModalIndex dialog);

    // False, and no time spent, if it is out of reach just now.
    bool TryTap(std::string_view name);
    void Tap(std::string_view name, float patience = s_Patience);
    // Each waits for the dialog on top to give way to another, or to none.
    void TapToLeave(std::string_view name);
    void GoBack();

    // Drags the list up and down until a tap would reach the name.
    void ScrollTo(std::string_view name, std::string_view list);

private:
    static constexpr float s_Patience = 20;

    Node& Shown(std::string_view name) const;
    Vec2 Reach(std::string_view name, float patience);
    void Land(Vec2 point);
    void AwaitLeaving(Kettlemoor::ModalIndex dialog);
    void TakeInScreen();
    float SinceTouch() const;

    Driver& m_Driver;
    double m_LatestTouch = 0;
};
}
