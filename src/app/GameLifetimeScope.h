#pragma once

#include "app/SceneLifetimeScope.h"
#include "foundation/player/PlayerDataController.h"
#include "foundation/save/LoadChecker.h"
#include "foundation/save/SaveDataManager.h"
#include "game/GameScene.h"
#include "game/hint/Hint.h"
#include "story/player/StoryRepository.h"
#include "story/trigger/StoryTrigger.h"
#include "story/trigger/StoryTriggerPresenter.h"

namespace Kettlemoor
{
// The shop: every service and dialog of the game, in the order in which they are built. Each is given only those
// above it, and they are torn down from the bottom up.
class GameLifetimeScope : public SceneLifetimeScope
{
    ConfigureLog m_Log{"GameLifetimeScope"};

public:
    GameLifetimeScope(Node& root, BaseLifetimeScope& lasting);

    void Tick() override;
    void OnQuit() override { scene.OnQuit(); }

    const MasterData& master = base.Master();
    Provided<Parameter> parameter{services, master.m_Parameter};

    // Flags, and what one service leaves for another.
    LoadChecker loadChecker;
    TutorialChecker tutorialChecker;
    RamenHelpChecker ramenHelpChecker;
    HintRepository hintRepository;
    RecipeDetailRepository recipeDetailRepository;
    DeliveryModalRepository deliveryModalRepository;
    ErrorModalRepository errorModalRepository;

    // The kitchen.
    StandIn<IFoodMasterDataRepository> foodRepository;
    StandIn<IFacilityRepository> facilityRepository;
    StandIn<IFacility, IFacilityGetter> facility;
    StandIn<IFeverController, IFeverChecker> fever;
    StandIn<IRecipeManager> recipeManager;
    StandIn<IFoodEventHandler> foodEventHandler;
    StandIn<IFoodStocker> foodStocker;
    StandIn<IFoodCooker, IFoodCookChecker> foodCooker;

    // The player.
    PlayerDataController player{master.m_ShopLevelDataList, parameter};
    StandIn<IStaminaController> stamina;

    // What happens on the shop screen by itself.
    StandIn<IGameInformationController> information;
    StandIn<ITvView> tvView;

    // The regulars' hints, which the week resets.
    StandIn<ICustomerHintController> customerHints;

    // The week.
    StandIn<ITimeZoneController> timeZone;

    // The television's rewards and the desktop.
    StandIn<IRewardChecker> rewardChecker;
    StandIn<IInterstitialChecker> interstitial;
    StandIn<ILocalPushNotification> localNotification;

    // Stories.
    StoryRepository storyRepository{master.m_StoryDataList, master.m_CustomerDataList};
    StoryTriggerPresenter storyIcon{Attach<StoryTriggerView>("StoryTriggerView")};
    StoryTrigger storyTrigger{master.m_StoryTriggerDataList,
                              master.m_CustomerDataList,
                              storyIcon,
                              storyRepository,
                              audio,
                              modalChanger,
                              foodRepository,
                              logger};

    // Deliveries.
    StandIn<IDeliveryManager, IDeliveryChecker> delivery;

    // Ramen development.
    StandIn<IIngredientRepository> ingredientRepository;
    StandIn<IRequestRamenManager> requestRamenManager;
    StandIn<ICreateRamenManager> createRamenManager;
    StandIn<IRamenCreatePointController> ramenCreatePoints;
    StandIn<IRamenHintController> ramenHints;

    // Guests, seats and the sink.
    StandIn<IDishWashController> dishWash;
    StandIn<ISeatManager> seatManager;
    StandIn<ICustomerSpanController> customerSpan;
    StandIn<ICustomerSelector> customerSelector;
    StandIn<ICustomerFoodSelector> customerFoodSelector;
    StandIn<ICustomerManager> customerManager;

    // The kitchen's dialogs, and what cooks for them.
    StandIn<IRecipeDetail> recipeDetail;
    StandIn<IFoodManager> foodManager;
    StandIn<IRecipe> recipe;

    // The front-end dialogs.
    StandIn<ISetting> setting;
    StandIn<IReview> review;

    // The dialogs of ramen development.

    // The dialogs of deliveries and rewards.

    // The stories' dialogs.
    StandIn<IStoryPlayer> storyPlayer;

    // The main loop.
    StandIn<IGameManager> gameManager;
    SaveDataManager saveDataManager{{tutorialChecker,
                                     ramenHelpChecker,
                                     player,
                                     stamina,
                                     facilityRepository,
                                     facility,
                                     customerSpan,
                                     dishWash,
                                     seatManager,
                                     requestRamenManager,
                                     foodStocker,
                                     customerFoodSelector,
                                     foodCooker,
                                     storyTrigger,
                                     recipeManager,
                                     storyRepository,
                                     storyPlayer,
                                     customerHints,
                                     delivery,
                                     timeZone,
                                     customerManager,
                                     rewardChecker,
                                     review,
                                     ramenCreatePoints,
                                     ramenHints,
                                     ingredientRepository},
                                    base.saveFiles,
                                    loadChecker,
                                    master,
                                    clock,
                                    logger};

    // The first five minutes and the last.
    StandIn<IEnding> ending;

    // The shop screen.
    Hint hint{dialogs, hintRepository, localize};
    StandInMenu game{common.backKey};
    GameScene scene{sceneContext, game, saveDataManager, localNotification, errorModalRepository};
};
}
