#pragma once

#include "framework/audio/IAudioPlayer.h"
#include "framework/modals/IModal.h"
#include "framework/modals/ModalStateChanger.h"
#include "framework/services/BackKeyController.h"

namespace Pendral
{
class ITemplateLoader;

// What all the dialogs of a scene work with.
struct DialogContext
{
    IModalStateChanger& changer;
    IBackKeyController& backKey;
    IAudioPlayer& audioPlayer;
    ITemplateLoader& templateLoader;
    std::string_view closeSound;
    // Each dialog enters itself as it is built; the scene's modal machine is built from the list.
    std::vector<IModal*> modalList;
};

// The rules that dialogs share: the back key reaches only the one on top, and dismissing one makes the close sound.
class DialogBase : public IModal, public Owner
{
public:
    DialogBase(DialogContext& context, Index index);

    Index selfIndex() const override { return m_SelfIndex; }
    void Tick(float) override {}
    void Dispose() override { StopActivities(); }

protected:
    bool IsOnTop() const { return m_Changer.activeIndex() == m_SelfIndex; }
    // For a dialog that pops itself some time after the tap: another may have come up over it meanwhile.
    Task<> WaitUntilOnTop();

    // The back key, while this dialog is on top.
    virtual void OnBack() { Dismiss(); }
    // The player wants it gone, by the close button or the back key.
    virtual void Dismiss();
    // The same, for every open dialog.
    void DismissAll();

    IModalStateChanger& m_Changer;
    IAudioPlayer& m_AudioPlayer;

private:
    Index m_SelfIndex;
    std::string_view m_CloseSound;
};
}
