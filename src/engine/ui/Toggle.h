#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/Control.h"

namespace Engine
{
// Marks a node below which only one toggle is on at a time.
class ToggleGroup : public Component
{
public:
    using Component::Component;
};

// A switch. It shows its descendants named On or those named Off.
class Toggle : public Control
{
public:
    explicit Toggle(Node& node);

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on);
    Observable<bool>& onValueChanged() { return m_OnValueChanged; }

protected:
    void Activate(const Pointer& pointer) override;

private:
    Node* Group() const;
    void SwitchOffOthers(const Node& within);
    void ShowState();

    bool m_IsOn = Setting().Flag("on");
    Subject<bool> m_OnValueChanged;
};
}
