/*
 * Keeps the two sound switches in step with the volume controller and turns presses into links and
 * events. A flip sets the controller at once, but is announced only while the view is fully open.
 * Set can therefore move the switches of a closed view without a click or an event.
 */
#include "title/setting/SettingView.h"

#include "engine/Runtime.h"
#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
SettingView::SettingView(Node& node) : ClosableView(node)
{
    m_BgmToggle.onValueChanged().Subscribe(*this, [this](bool enable) {
        m_AudioVolumeController.SetBGMActive(enable);
        Announce(m_ChangeBgmEnable, enable);
    });
    m_SeToggle.onValueChanged().Subscribe(*this, [this](bool enable) {
        m_AudioVolumeController.SetSEActive(enable);
        Announce(m_ChangeSeEnable, enable);
    });
    m_HelpButton.onClickObserve().Subscribe(*this, [this] { m_ChangeModalIndex.Publish(ModalIndex::Help); });
    m_TermsButton.onClickObserve().Subscribe(*this, [this] { m_Links.OpenTerms(Locale()); });
    m_PolicyButton.onClickObserve().Subscribe(*this, [this] { m_Links.OpenPolicy(Locale()); });
}

void SettingView::Set(bool enableGdpr)
{
    // If SetOn raises a change, the handler writes the same value back to the controller and stops
    // at the m_Open check.
    m_BgmToggle.SetOn(m_AudioVolumeController.GetBGMActive());
    m_SeToggle.SetOn(m_AudioVolumeController.GetSEActive());
    // Checked here rather than in the constructor, so a change of locale is picked up the next
    // time Set runs.
    m_TermsButton.SetActive(Links::HasTerms(Locale()));
    m_GdprButton.SetActive(enableGdpr);
}

Task<> SettingView::Open()
{
    co_await ClosableView::Open();
    // Raised only after the base has finished opening, so a flip on the way in is not announced.
    m_Open = true;
}

Task<> SettingView::Close()
{
    // Lowered before the closing starts, so a flip on the way out still sets the controller but
    // makes no sound.
    m_Open = false;
    co_await ClosableView::Close();
}

void SettingView::Announce(Subject<bool>& change, bool enable)
{
    if (!m_Open)
        return;
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    change.Publish(enable);
}

const std::string& SettingView::Locale() const
{
    return GetRuntime().strings.Locale();
}
}
