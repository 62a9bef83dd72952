#pragma once

#include "engine/ui/Button.h"
#include "framework/Prelude.h"

namespace Pendral
{
// The first finger or the main mouse button. No other presses a control.
inline bool IsPrimary(const Engine::Pointer& pointer)
{
    return pointer.id == 0 || pointer.id == -1;
}

// The game's button: after a tap it drops further taps for a moment.
class ButtonBase : public Engine::Button
{
public:
    using Button::Button;

    Observable<>& onClickObserve() { return m_OnClickObserve; }
    // In milliseconds. It is read once, when the button starts.
    int enableSpan() const { return m_EnableSpan; }
    void SetEnableSpan(int milliseconds) { m_EnableSpan = milliseconds; }

    void Start() override;

protected:
    bool Accepts(const Engine::Pointer& pointer) const override { return IsPrimary(pointer); }

private:
    Subject<> m_OnClickObserve;
    int m_EnableSpan = Setting().Integer("m_EnableSpan", 100);
    double m_ReadyTime = 0;
};
}
