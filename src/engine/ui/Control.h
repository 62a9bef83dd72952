#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace Engine
{
// Something to press. It takes the taps in its rectangle, dips under the finger and dims when it cannot be used.
class Control : public Component, public InputTarget
{
public:
    explicit Control(Node& node);

    bool IsInteractable() const { return m_IsInteractable; }
    // It goes on swallowing taps either way.
    void SetInteractable(bool interactable);

    bool Blocks(Vec2 point) const override;
    void OnDisable() override;
    void Animate() override;

    bool TakesTaps() const override { return true; }
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnClick(const Pointer& pointer) override;

protected:
    virtual bool Accepts(const Pointer&) const { return true; }
    virtual void Activate(const Pointer& pointer) = 0;

private:
    float m_PressScale = Setting().Number("press", 0.94f);
    Color m_DisabledTint = Setting().Colour("disabled-tint", {0.62f, 0.6f, 0.6f});
    bool m_IsInteractable = true;
    bool m_IsHeld = false;
    // From 0 at rest to 1 fully pressed.
    float m_Depth = 0;
};
}
