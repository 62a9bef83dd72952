/*
 * Connects the settings view to the ad manager, the audio player and the modal stack. Whether
 * privacy options apply is asked afresh each time the dialog begins. A flipped music switch is
 * relayed through the dialog's own subject, so outside listeners need not know the view.
 */
#include "title/setting/Setting.h"

#include "foundation/contracts/Services.h"
#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
Setting::Setting(DialogContext& context, IAdManager& adManager)
    : Dialog(context, ModalIndex::Setting, "SettingView"), m_AdManager(adManager)
{
}

Task<> Setting::Begin()
{
    co_await m_Presenter.Open(m_AdManager.CheckEnableGdpr());
}

void Setting::Connect(SettingView& view)
{
    m_ChangeBgmEnable.Relay(*this, view.changeBgmEnable());
    // The view has already set the volume controller by now, so only switching off calls for
    // anything more here.
    view.changeSeEnable().Subscribe(*this, [this](bool enable) {
        if (!enable)
            m_AudioPlayer.StopAllSENoLoop();
    });
    view.changeModalIndex().Subscribe(*this, [this](ModalIndex index) {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        m_Changer.Push(index);
    });
    view.onGdpr().Subscribe(*this, [this] { m_AdManager.ShowPrivacyOptionsForm(); });
}
}
