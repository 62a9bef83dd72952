#pragma once

#include "debug/menu/DebugEntity.h"
#include "engine/ui/NumberField.h"
#include "foundation/ViewKit.h"

namespace Kettlemoor
{
// A row of the debug menu: an effect, two numbers and the button that applies it.
class DebugContent : public Component
{
public:
    explicit DebugContent(Node& node);

    Observable<DebugEntity::EffectData>& onDebug() { return m_OnDebug; }

    void Init(DebugEntity::Effect effect);

private:
    Label& m_NameText = Part<Label>("m_NameText");
    Label& m_SummaryText = Part<Label>("m_SummaryText");
    Engine::NumberField& m_Input1 = Part<Engine::NumberField>("m_Input1");
    Engine::NumberField& m_Input2 = Part<Engine::NumberField>("m_Input2");
    ButtonBase& m_Button = Part<ButtonBase>("m_Button");
    DebugEntity::Effect m_Effect = DebugEntity::Effect::Empty;
    Subject<DebugEntity::EffectData> m_OnDebug;
};
}
