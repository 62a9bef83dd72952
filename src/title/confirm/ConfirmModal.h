#pragma once

#include "framework/modals/Dialog.h"
#include "title/confirm/ConfirmModalView.h"

namespace Kettlemoor
{
using ConfirmPresenter = Presenter<ConfirmModalView>;

// Puts the repository's question to the player, and runs the action for the answer before it closes.
class ConfirmModal : public Dialog<ConfirmPresenter>
{
public:
    ConfirmModal(DialogContext& context, IConfirmRepository& repository);

    Task<> Begin() override;

private:
    void Connect(ConfirmModalView& view) override;
    void OnBack() override { Answer(false); }
    void Answer(bool isYes);
    void DoSelectCallback(bool isYes);

    IConfirmRepository& m_Repository;
};
}
