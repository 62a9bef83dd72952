/*
 * Declares the dialog between the television and the controllers that carry out its rewards. The
 * controllers are held by reference and must outlive it. Two members carry the state of one
 * opening from Begin through the answer to Close.
 */
#pragma once

#include "framework/modals/Dialog.h"
#include "services/reward/RewardView.h"

namespace Kettlemoor
{
class IAdManager;
class IFeverController;
class IGameInformationController;
class IRamenCreatePointController;
class IRewardChecker;
class IStaminaController;
class ITvView;

using RewardPresenter = Presenter<RewardView>;

// Offers the television's reward, or the refill of create points, and grants it once the dialog has closed.
class RewardModal : public Dialog<RewardPresenter>
{
public:
    RewardModal(DialogContext& context, IRewardChecker& rewardChecker, IAdManager& adManager, ITvView& tvView,
                IStaminaController& staminaController, IFeverController& feverController,
                IRamenCreatePointController& ramenCreatePointController, IGameInformationController& information);

    Task<> Begin() override;
    // Grants an accepted reward after the view has closed.
    Task<> Close() override;

private:
    void Connect(RewardView& view) override;
    void Accept();
    void Dismiss() override;
    // Expects a type that Begin has fetched, and throws for one that it does not know.
    void Grant();

    IRewardChecker& m_RewardChecker;
    IAdManager& m_AdManager;
    ITvView& m_TvView;
    IStaminaController& m_StaminaController;
    IFeverController& m_FeverController;
    IRamenCreatePointController& m_RamenCreatePointController;
    IGameInformationController& m_GameInformationController;
    // The checker's choice as it was at opening, whatever becomes of it there since.
    AdRewardType m_AdRewardType = AdRewardType::Empty;
    // True from a yes until the next Begin.
    bool m_EnableReward = false;
};
}
