#pragma once

#include "engine/ui/Toggle.h"
#include "framework/Prelude.h"

namespace Pendral
{
// The game's toggle.
class ToggleBase : public Engine::Toggle
{
public:
    using Toggle::Toggle;

    // Its state once when it starts, then at every change. For the changes alone there is onValueChanged.
    Observable<bool>& onValueChangedObserve() { return m_OnValueChangedObserve; }
    // Its state after every click, changed or not.
    Observable<bool>& onClickObserve() { return m_OnClickOvserve; }

    void Start() override;
    void OnClick(const Engine::Pointer& pointer) override;

protected:
    bool Accepts(const Engine::Pointer& pointer) const override;

private:
    Subject<bool> m_OnValueChangedObserve;
    Subject<bool> m_OnClickOvserve;
};
}
