/*
 * Enters each dialog in its scene's list, ties it to the back key, and turns a dismissal into the
 * close sound and a request to the changer.
 */
#include "framework/modals/DialogBase.h"

namespace Pendral
{
DialogBase::DialogBase(DialogContext& context, Index index)
    : m_Changer(context.changer), m_AudioPlayer(context.audioPlayer), m_SelfIndex(index),
      m_CloseSound(context.closeSound)
{
    context.modalList.push_back(this);
    context.backKey.onBack().Subscribe(*this, [this] {
        if (IsOnTop())
            OnBack();
    });
}

Task<> DialogBase::WaitUntilOnTop()
{
    // While a push is running this dialog is still the active one, but the new one may already be
    // on the stack, and a Pop would take that instead.
    while (!IsOnTop() || m_Changer.HasReserve())
        co_await NextFrame();
}

void DialogBase::Dismiss()
{
    m_AudioPlayer.Sound(m_CloseSound);
    m_Changer.Pop();
}

void DialogBase::DismissAll()
{
    m_AudioPlayer.Sound(m_CloseSound);
    m_Changer.Change(ModalDefine::emptyIndex);
}
}
