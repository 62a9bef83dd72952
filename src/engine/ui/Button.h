#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/Control.h"

namespace Engine
{
class Button : public Control
{
public:
    using Control::Control;

    // Every click, with the pointer that made it.
    Observable<Pointer>& onClick() { return m_OnClick; }

protected:
    void Activate(const Pointer& pointer) override { m_OnClick.Publish(pointer); }

private:
    Subject<Pointer> m_OnClick;
};
}
