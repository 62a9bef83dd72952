#pragma once

#include "debug/menu/DebugEffects.h"
#include "debug/menu/DebugView.h"
#include "framework/modals/Dialog.h"

namespace Kettlemoor
{
using DebugPresenter = Presenter<DebugView>;

// The developers' dialog. It changes the running game, and what it changes is saved like anything else.
class DebugController : public Dialog<DebugPresenter>
{
public:
    DebugController(DialogContext& context, const DebugEffects::Shop& shop);

    void EnterEffect(const DebugEntity::EffectData& data);

private:
    void Connect(DebugView& view) override;
    void Dismiss() override { m_Changer.Pop(); }

    DebugEffects m_Effects;
};
}
