#pragma once

#include "framework/modals/Dialog.h"
#include "ramen/create/CreateRamenView.h"

namespace Kettlemoor
{
class BaseRamenRecipeModal;
class CreateRamenManager;
class IAdManager;
class IGameInformationController;
class IInterstitialChecker;
class IngredientModal;
class IRamenCreatePointController;
class IRewardChecker;
class RamenHintController;
class RequestRamenManager;
struct RamenHelpChecker;

using CreateRamenPresenter = Presenter<CreateRamenView>;

// The workbench. The player puts a bowl together for one request and pays for the attempt; the right one joins the
// recipe book, and a wrong one earns hint points.
class CreateRamenModal : public Dialog<CreateRamenPresenter>
{
public:
    struct Collaborators
    {
        CreateRamenManager& workbench;
        BaseRamenRecipeModal& basePicker;
        IngredientModal& ingredientPicker;
        ILocalizeController& localize;
        RequestRamenManager& requests;
        IRamenCreatePointController& createPoints;
        RamenHintController& hints;
        IGameInformationController& information;
        const RamenHelpChecker& helpChecker;
        IRewardChecker& rewardChecker;
        const IAdManager& adManager;
        IInterstitialChecker& interstitial;
    };

    CreateRamenModal(DialogContext& context, Collaborators collaborators);

    Task<> Begin() override;
    void Tick(float) override;
    Task<> Close() override;

private:
    void Connect(View& view) override;
    void OnBack() override;
    void Dismiss() override;

    Task<> ShowFirstHelp();
    void Push(ModalIndex index);
    void PickIngredient(int slot);
    void PutIngredient(const IngredientData& ingredient);
    void ShowChoice();

    void Create();
    void OfferRefill();
    void Succeed();
    void Fail();
    void Cancel();
    void GoOnFromResult();

    Collaborators m_With;
    // The slot that the picker is choosing for.
    std::size_t m_IngredientetIndex = 0;
    CreateRamenResult m_Result = CreateRamenResult::Empty;
};
}
