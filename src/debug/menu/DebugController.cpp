/*
 * Passes each effect published by the view to DebugEffects, with a click sound, and then closes
 * the dialogs if its definition asks for that.
 */
#include "debug/menu/DebugController.h"

#include "foundation/data/ScreenIndex.h"
#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
DebugController::DebugController(DialogContext& context, const DebugEffects::Shop& shop)
    : Dialog(context, ModalIndex::Debug, "DebugView"), m_Effects(shop)
{
}

void DebugController::EnterEffect(const DebugEntity::EffectData& data)
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_Effects.Apply(data);
    // Apply throws for an effect without a row, so Find cannot give null here.
    if (DebugEntity::Find(data.effect)->closesAll)
        m_Changer.Change(Pendral::ModalDefine::emptyIndex);
}

void DebugController::Connect(DebugView& view)
{
    view.onDebug().Subscribe(*this, [this](const DebugEntity::EffectData& data) { EnterEffect(data); });
}
}
