/*
 * Presents the sound switches and the buttons for help, terms, policy and privacy. Help goes out
 * as a modal index and privacy as a bare click for the dialog to act on, while terms and policy
 * are opened by the view itself through the links service.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/audio/AudioVolumeController.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/controls/ToggleBase.h"
#include "title/Links.h"

namespace Kettlemoor
{
class SettingView : public ClosableView<ModalViewBase>
{
public:
    explicit SettingView(Node& node);

    Observable<ModalIndex>& changeModalIndex() { return m_ChangeModalIndex; }
    Observable<bool>& changeBgmEnable() { return m_ChangeBgmEnable; }
    Observable<bool>& changeSeEnable() { return m_ChangeSeEnable; }
    Observable<>& onGdpr() { return m_GdprButton.onClickObserve(); }

    // Belongs before Open: once the view is open, a switch moved from here would be announced like
    // a tap.
    void Set(bool enableGdpr);
    Task<> Open() override;
    Task<> Close() override;

private:
    void Announce(Subject<bool>& change, bool enable);
    const std::string& Locale() const;

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    Pendral::AudioVolumeController& m_AudioVolumeController = Service<Pendral::AudioVolumeController>();
    Links& m_Links = Service<Links>();
    // The parts are bound while the members initialise, so they are ready when the constructor
    // body subscribes to them.
    ToggleBase& m_BgmToggle = Part<ToggleBase>("m_BgmToggle");
    ToggleBase& m_SeToggle = Part<ToggleBase>("m_SeToggle");
    ButtonBase& m_HelpButton = Part<ButtonBase>("m_HelpButton");
    ButtonBase& m_TermsButton = Part<ButtonBase>("m_TermsButton");
    ButtonBase& m_PolicyButton = Part<ButtonBase>("m_PolicyButton");
    ButtonBase& m_GdprButton = Part<ButtonBase>("m_GdprButton");
    Subject<ModalIndex> m_ChangeModalIndex;
    // These two carry flips made while the view is open, not the starting positions. Those have to
    // be read from the volume controller.
    Subject<bool> m_ChangeBgmEnable;
    Subject<bool> m_ChangeSeEnable;
    // Only while it stands fully open is a flipped switch the player's doing.
    bool m_Open = false;
};
}
