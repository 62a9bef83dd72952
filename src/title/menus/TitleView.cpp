/*
 * Publishes what the player chose on the title screen and leaves acting on it to the subscriber.
 * Open and Close play their animations with taps blocked.
 */
#include "title/menus/TitleView.h"

#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
TitleView::TitleView(Node& node) : ViewBase(node)
{
    Part<ButtonBase>("m_StartButton").onClickObserve().Subscribe(*this, [this] {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        m_OnStartObserve.Publish();
    });
    OpensDialog("m_SettingButton", ModalIndex::Setting);
    OpensDialog("m_LanguageButton", ModalIndex::Language);
    OpensDialog("m_StaffRollButton", ModalIndex::StaffRoll);
}

Task<> TitleView::Open()
{
    // Behind the splash, which is still fading.
    GetNode().MoveToBack();
    SetActive(true);
    co_await PlayUntouchable("MoveIn");
    co_await Delay(1);
    // Not awaited, so Open can finish without waiting for the player's task.
    m_AudioPlayer.PlayBGM(SoundNameKeys::bgmKettlemoor, 500).Forget();
}

Task<> TitleView::Close()
{
    co_await PlayUntouchable("MoveOut");
    SetActive(false);
}

void TitleView::OpensDialog(std::string_view buttonId, ModalIndex index)
{
    // The index is captured by value, because the parameter is gone by the time of a tap.
    Part<ButtonBase>(buttonId).onClickObserve().Subscribe(*this, [this, index] {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        m_ChangeModalIndex.Publish(index);
    });
}

Task<> TitleView::PlayUntouchable(std::string animationName)
{
    // Blocks taps for the length of the animation, so that a button can't be used while the screen
    // is moving in or out.
    m_Fade.blocksTaps = true;
    co_await PlayAnimation(std::move(animationName));
    m_Fade.blocksTaps = false;
}
}
