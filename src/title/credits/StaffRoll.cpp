/*
 * Dismisses the credits with the cancel sound, by changing to the empty dialog index instead of
 * popping the stack.
 */
#include "title/credits/StaffRoll.h"

#include "foundation/data/ScreenIndex.h"
#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
StaffRoll::StaffRoll(DialogContext& context) : Dialog(context, ModalIndex::StaffRoll, "StaffRollView") {}

void StaffRoll::Dismiss()
{
    m_AudioPlayer.Sound(SoundNameKeys::seCancel);
    m_Changer.Change(Pendral::ModalDefine::emptyIndex);
}
}
