/*
 * Shows the reward that the checker has chosen and grants it if the player accepts. Accepting only
 * sets a flag and pops the dialog; the reward itself is given in Close, once the view has gone.
 * Declining grants nothing, and what happens to the offer then depends on whether it was a refill.
 */
#include "services/reward/RewardModal.h"

#include "foundation/contracts/Game.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Ramen.h"
#include "foundation/contracts/Services.h"
#include "foundation/data/SoundNameKeys.h"
#include "foundation/player/IStaminaController.h"

#include <fmt/core.h>

namespace Kettlemoor
{
RewardModal::RewardModal(DialogContext& context, IRewardChecker& rewardChecker, IAdManager& adManager, ITvView& tvView,
                         IStaminaController& staminaController, IFeverController& feverController,
                         IRamenCreatePointController& ramenCreatePointController,
                         IGameInformationController& information)
    : Dialog(context, ModalIndex::Reward, "RewardView", ViewLife::Remade), m_RewardChecker(rewardChecker),
      m_AdManager(adManager), m_TvView(tvView), m_StaminaController(staminaController),
      m_FeverController(feverController), m_RamenCreatePointController(ramenCreatePointController),
      m_GameInformationController(information)
{
}

Task<> RewardModal::Begin()
{
    // The dialog can be opened again, so an earlier yes must not count for this opening.
    m_EnableReward = false;
    // Kept here because Accept makes the checker forget its choice before Grant needs it.
    m_AdRewardType = m_RewardChecker.GetAdRewardType();
    return m_Presenter.Open(m_AdRewardType);
}

Task<> RewardModal::Close()
{
    // Waiting first keeps the sounds and effects of the reward from starting behind the dialog.
    co_await m_Presenter.Close();
    if (m_EnableReward)
        Grant();
}

void RewardModal::Connect(RewardView& view)
{
    view.select().Subscribe(*this, [this](bool isYes) { isYes ? Accept() : Dismiss(); });
}

// A refill ends the television's own offer as well.
void RewardModal::Accept()
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    // Has to be set before the pop, as Close reads it to tell a yes from a no.
    m_EnableReward = true;
    m_TvView.SetEnable(false, true);
    // Also stops the dismissal timer, which would otherwise withdraw an offer that has already
    // been taken.
    m_RewardChecker.InitRewardWaitTime();
    m_AdManager.ReserveRewardMovie(false);
    m_Changer.Pop();
}

// The television's offer stands on; a refill has to be asked for again.
void RewardModal::Dismiss()
{
    // Without this the refill flag would stay set, and the next opening would show the refill
    // again in place of the television's reward.
    if (m_RewardChecker.isRamenCreatePointReward())
        m_RewardChecker.EnableReward();
    Dialog::Dismiss();
}

void RewardModal::Grant()
{
    // Clears the checker before the reward is given, so the next opening chooses anew; the switch
    // uses this dialog's own copy and is not affected.
    m_RewardChecker.EnableReward();
    switch (m_AdRewardType)
    {
    case AdRewardType::RecoverStamina:
        m_AudioPlayer.Sound(SoundNameKeys::seLevelUp);
        m_StaminaController.FullRecover();
        m_GameInformationController.PlayStaminaRecover("STR_SYSINFO_RECOVER_SKIPVIDEO");
        break;
    case AdRewardType::Fever:
        m_FeverController.StartFever();
        break;
    case AdRewardType::RecoverRamenCreatePoint:
        m_AudioPlayer.Sound(SoundNameKeys::seLevelUp);
        m_RamenCreatePointController.FullRecover();
        break;
    // Reached by Empty, which has no reward to give.
    default:
        throw std::invalid_argument(fmt::format("不明な広告報酬タイプです : {}", ToString(m_AdRewardType)));
    }
}
}
