/*
 * Feeds two streams from the toggle: its value, beginning with the state at start, and its state
 * after a click.
 */
#include "framework/controls/ToggleBase.h"

#include "framework/controls/ButtonBase.h"

namespace Pendral
{
void ToggleBase::Start()
{
    m_OnValueChangedObserve.Relay(*this, onValueChanged());
    m_OnValueChangedObserve.Publish(IsOn());
}

void ToggleBase::OnClick(const Engine::Pointer& pointer)
{
    // The base class goes first, so that IsOn gives the state after the click.
    Toggle::OnClick(pointer);
    m_OnClickOvserve.Publish(IsOn());
}

bool ToggleBase::Accepts(const Engine::Pointer& pointer) const
{
    return IsPrimary(pointer);
}
}
