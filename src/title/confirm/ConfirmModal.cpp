#include "title/confirm/ConfirmModal.h"

#include "foundation/data/ScreenIndex.h"
#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
ConfirmModal::ConfirmModal(DialogContext& context, IConfirmRepository& repository)
    : Dialog(context, ModalIndex::Confirm, "ConfirmModalView", ViewLife::Remade), m_Repository(repository)
{
}

// With no question the repository throws; the machine then logs that and takes the dialog off its stack.
Task<> ConfirmModal::Begin()
{
    co_await m_Presenter.Open(m_Repository.Get());
}

void ConfirmModal::Connect(ConfirmModalView& view)
{
    view.selectConfirm().Subscribe(*this, [this](bool isYes) { Answer(isYes); });
}

void ConfirmModal::Answer(bool isYes)
{
    DoSelectCallback(isYes);
    m_Changer.Pop();
}

void ConfirmModal::DoSelectCallback(bool isYes)
{
    // A copy, because the action may replace the question.
    const ConfirmInfo question = m_Repository.Get();
    m_AudioPlayer.Sound(isYes ? SoundNameKeys::seClick : SoundNameKeys::seCancel);
    if (const ConfirmInfo::Callback& action = isYes ? question.yesCallback : question.noCallback)
        action();
    m_Repository.Reset();
}
}
