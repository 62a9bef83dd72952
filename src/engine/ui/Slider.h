/*
 * Holds a number between two ends and keeps an optional handle and fill in step with it; presses
 * and drags both become SetValue calls, which publish only real changes.
 */
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Input.h"
#include "engine/ui/Image.h"

namespace Engine
{
// A value picked by tapping or dragging along its rectangle.
class Slider : public Component, public InputTarget
{
public:
    using Component::Component;

    float Value() const { return m_Value; }
    void SetValue(float value);
    Observable<float>& onValueChanged() { return m_OnValueChanged; }

    bool Blocks(Vec2 point) const override { return GetNode().LocalRect().Contains(point); }
    void OnLayout() override;

    bool TakesTaps() const override { return true; }
    bool TakesDrag(Vec2) const override { return true; }
    // A press already moves the value to the finger, without waiting for a drag.
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

private:
    Node* m_Handle = OptionalPart("Handle");
    Image* m_Fill = OptionalPart<Image>("Fill");
    float m_Min = Setting().Number("min", 0);
    float m_Max = Setting().Number("max", 1);
    bool m_IsWhole = Setting().Flag("whole");
    // Defaults to m_Min, so it must stay declared after it: members are initialised in order of
    // declaration.
    float m_Value = Setting().Number("value", m_Min);
    Subject<float> m_OnValueChanged;
};
}
