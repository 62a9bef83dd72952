/*
 * Wires the shop together through its member initialisers, which hand each new object references
 * to earlier ones. The master tables feed the repositories, these feed the services of the
 * kitchen, the week, the stories, the deliveries, ramen and the guests, and those in turn feed the
 * dialogs, the main loop and the saving. Services that cannot hold each other share a small
 * repository or checker from the top of the list. A member moved above something that it takes
 * would be given an object that is not built yet.
 */
#pragma once

#include "app/FrontEndDialogs.h"
#include "app/SceneLifetimeScope.h"
#include "customers/arrivals/CustomerHintController.h"
#include "customers/arrivals/CustomerSelector.h"
#include "customers/arrivals/CustomerSpanController.h"
#include "customers/guests/CustomerFoodSelector.h"
#include "customers/guests/CustomerManager.h"
#include "customers/guests/PlayArea.h"
#include "customers/seats/SeatManager.h"
#include "customers/seats/SeatObjectManager.h"
#include "customers/sink/DishWashController.h"
#include "customers/sink/DishWashView.h"
#include "customers/street/Door.h"
#include "customers/street/PasserbyManager.h"
#include "debug/menu/DebugController.h"
#include "debug/menu/DebugKey.h"
#include "delivery/DeliveryManager.h"
#include "delivery/DeliveryUpdateChecker.h"
#include "delivery/order/DeliveryModal.h"
#include "delivery/order/DeliveryRecipeModal.h"
#include "delivery/result/DeliveryResult.h"
#include "foundation/player/PlayerDataController.h"
#include "foundation/player/StaminaController.h"
#include "foundation/save/LoadChecker.h"
#include "foundation/save/SaveDataManager.h"
#include "game/BgmController.h"
#include "game/GameManager.h"
#include "game/GameScene.h"
#include "game/bustle/Bustle.h"
#include "game/hint/Hint.h"
#include "game/notices/GameInformationController.h"
#include "game/props/PhoneView.h"
#include "game/props/TvView.h"
#include "game/screen/Game.h"
#include "game/week/TimeZoneController.h"
#include "kitchen/cooking/FoodCooker.h"
#include "kitchen/cooking/FoodCookerView.h"
#include "kitchen/cooking/FoodEventHandler.h"
#include "kitchen/cooking/FoodManager.h"
#include "kitchen/facilities/Facility.h"
#include "kitchen/facilities/FacilityListModal.h"
#include "kitchen/facilities/FacilityPresenter.h"
#include "kitchen/fever/FeverController.h"
#include "kitchen/fever/FeverPresenter.h"
#include "kitchen/foods/FoodMasterDataRepository.h"
#include "kitchen/recipes/Recipe.h"
#include "kitchen/recipes/RecipeComplete.h"
#include "kitchen/recipes/RecipeDetail.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/stock/FoodStockListView.h"
#include "kitchen/stock/FoodStocker.h"
#include "ramen/create/CreateRamenManager.h"
#include "ramen/create/CreateRamenModal.h"
#include "ramen/create/RamenCreatePointController.h"
#include "ramen/help/RamenHelp.h"
#include "ramen/hint/RamenHint.h"
#include "ramen/hint/RamenHintController.h"
#include "ramen/pickers/BaseRamenRecipeModal.h"
#include "ramen/pickers/IngredientModal.h"
#include "ramen/pickers/IngredientRepository.h"
#include "ramen/requests/RequestRamenCreated.h"
#include "ramen/requests/RequestRamenDataRepository.h"
#include "ramen/requests/RequestRamenManager.h"
#include "ramen/requests/RequestRamenModal.h"
#include "ramen/requests/RequestRamenReceipt.h"
#include "services/ads/Interstitial.h"
#include "services/notifications/LocalPushNotification.h"
#include "services/reward/RewardChecker.h"
#include "services/reward/RewardModal.h"
#include "story/ending/Ending.h"
#include "story/list/StoryDetail.h"
#include "story/list/StoryListModal.h"
#include "story/log/StoryLog.h"
#include "story/player/StoryPlayer.h"
#include "story/player/StoryRepository.h"
#include "story/trigger/StoryTrigger.h"
#include "story/trigger/StoryTriggerPresenter.h"
#include "story/tutorial/Tutorial.h"
#include "title/notices/ErrorModal.h"
#include "title/notices/Information.h"
#include "title/share/OrvannethSnsShare.h"
#include "title/share/SnsShare.h"

namespace Kettlemoor
{
// The shop: every service and dialog of the game, in the order in which they are built. Each is given only those
// above it, and they are torn down from the bottom up.
class GameLifetimeScope : public SceneLifetimeScope
{
    // The base class is complete before this line is logged, so the start appears after the
    // template and the framework's services have been built.
    ConfigureLog m_Log{"GameLifetimeScope"};

public:
    GameLifetimeScope(Node& root, BaseLifetimeScope& lasting);
    ~GameLifetimeScope() override;

    // The order of the ticks is set by the list in this method's body, so a new service that needs
    // the clock must be added there as well as here.
    void Tick() override;
    void OnQuit() override { scene.OnQuit(); }

    // The formatter would set the longer lists out as tables.
    // clang-format off
    const MasterData& master = base.Master();
    // The reference above makes the base scope load the tables if no shop has been open before.
    // They belong to that scope, so what is built on them here may refer to them until the shop
    // closes.
    Provided<Parameter> parameter{services, master.m_Parameter};

    // Flags, and what one service leaves for another.
    LoadChecker loadChecker;
    // One object for the week, the rewards, deliveries, recipes, the main loop, the saving and the
    // tutorial itself. Tutorial is built near the end, so the earlier ones could not ask it
    // directly.
    TutorialChecker tutorialChecker;
    RamenHelpChecker ramenHelpChecker;
    HintRepository hintRepository;
    // The recipe list, the recipe's detail, the food manager and the tutorial all get this same
    // object. A second one would cut them off from each other.
    RecipeDetailRepository recipeDetailRepository;
    StoryDetailRepository storyDetailRepository;
    // phoneView and deliveryModal are not given each other. This is what they have in common.
    DeliveryModalRepository deliveryModalRepository;
    // Shared by errorModal with snsShare, ending, game and scene, so that none of these four needs
    // a reference to the dialog.
    ErrorModalRepository errorModalRepository;

    // The kitchen.
    FoodMasterDataRepository foodRepository{master.m_FoodDataList};
    // The saving gets this repository as well as facility, and the facility list gets both too, so
    // they must all work on this one object.
    FacilityRepository facilityRepository{master.m_FacilityDataList};
    // Attach puts the component on a node of the template, and the scope keeps just a reference to
    // it. The same goes for the other members below that are references made with Attach.
    FacilityObjectManager& facilityObjects = Attach<FacilityObjectManager>("FacilityObjectManager");
    FacilityPresenter facilityPresenter{facilityObjects};
    Facility facility{facilityRepository, facilityPresenter};
    FeverPresenter feverPresenter{templateLoader};
    // Stands between what it takes, above all facility, and the many that take it: the cooker,
    // stamina, the notices, the door, the sink, the seats and the guests among them.
    FeverController fever{feverPresenter, timer, facility, facilityObjects};
    RecipeManager recipeManager{foodRepository};
    // recipeDetail is built before foodManager and so cannot be given it. Both get this handler
    // instead, as do gameManager and tutorial.
    FoodEventHandler foodEventHandler;
    // Held as the presenter's type, so that foodStocker is given no more than that interface. The
    // cooker and the sink are set up in the same way.
    FoodStockerPresenter& foodStockerPresenter = Attach<FoodStockListView>("FoodStockListView");
    FoodStocker foodStocker{foodStockerPresenter, facility, audio, logger};
    FoodCookerPresenter& foodCookerPresenter = Attach<FoodCookerView>("FoodCookerView");
    // Needs both facility and fever, and is itself needed by dishWash and foodManager further
    // down.
    FoodCooker foodCooker{foodCookerPresenter, facility, fever, audio, timer, random};

    // The player.
    PlayerDataController player{master.m_ShopLevelDataList, parameter};
    // Takes player, so it has to follow it. The recipe dialogs, rewardModal and game are later
    // given the two side by side.
    StaminaController stamina{player, facility, fever, background, timer, clock, random};

    // The notices, the week and the television.
    GameInformationController information{templateLoader, foodRepository, master.m_CustomerDataList, fever};
    // rewardChecker and rewardModal share this one view, the first as a service that is ticked and
    // the second as a dialog.
    TvView& tvView = Attach<TvView>("TvView", modalChanger, audio);
    // timeZone holds this, and so do customerManager and each guest that MakeCustomer builds. It
    // must therefore come before all of them.
    CustomerHintController customerHints;
    TimeZoneController timeZone{background, tutorialChecker, audio, parameter, customerHints, clock};
    // The remote config and the ad manager come from the base scope. They outlive the shop, so the
    // references stay good when it is closed and opened again.
    RewardChecker rewardChecker{base.remoteConfig, tutorialChecker, base.adManager, tvView, random};

    // What reaches outside the game.
    Interstitial interstitial;
    LocalPushNotification localNotification{base.outside.notifications, clock};

    // Stories.
    StoryRepository storyRepository{master.m_StoryDataList, master.m_CustomerDataList};
    // The presenter is a member of the scope, but the view that it is given sits on a node of the
    // template.
    StoryTriggerPresenter storyIcon{Attach<StoryTriggerView>("StoryTriggerView")};
    // Comes this early because deliveries, ramen requests and the choice of guests and of their
    // food all take it.
    StoryTrigger storyTrigger{
        master.m_StoryTriggerDataList, master.m_CustomerDataList, storyIcon, storyRepository, audio, modalChanger,
        foodRepository, logger};

    // Deliveries.
    DeliveryUpdateChecker deliveryUpdateChecker{
        *common.selector.Get(SceneAnchorIndex::ModalArea), tutorialChecker, fever};
    // Given storyTrigger and recipeManager from above. dishWash takes it in turn, which is why
    // deliveries are built before the sink.
    DeliveryManager delivery{
        master, storyTrigger, recipeManager, foodRepository, deliveryUpdateChecker, modalChanger, timer, random};

    // Ramen development.
    BaseRamenRecipeRepository baseRamenRepository{master.m_BaseRamenDataList};
    // Of the five repositories in this group, this is the only one that is also handed to the
    // saving.
    IngredientRepository ingredientRepository{master.m_IngredientDataList};
    CreateRamenMasterDataRepository createRamenRepository{master.m_CreateRamenDataList};
    RamenHintRepository ramenHintRepository{master.m_RamenHintDataList};
    RequestRamenDataRepository requestRamenRepository{master.m_RequestRamenDataList};
    RequestRamenManager requestRamenManager{
        requestRamenRepository, master.m_CreateRamenDataList, storyRepository, storyTrigger, information};
    // The two pickers are built before createRamen and cannot be given it. They, ramenHint and
    // createRamen all work on this one manager.
    CreateRamenManager createRamenManager{
        ramenHintRepository, createRamenRepository, baseRamenRepository, ingredientRepository, foodRepository};
    // Ticked with the shop and saved with it. createRamen and rewardModal share it.
    RamenCreatePointController ramenCreatePoints{background, timer, clock, parameter};
    RamenHintController ramenHints{parameter};

    // Guests, seats and the sink.
    PlayArea& playArea = Attach<PlayArea>("PlayArea");
    // playArea.customer() is called while the door is being built, so playArea has to be there
    // already.
    Door& door = Attach<Door>("m_Door", playArea.customer(), audio, fever);
    PasserbyManager& passersby = Attach<PasserbyManager>("PasserbyManager");
    // The Animator belongs to another node of the template, which is looked up by its id here and
    // passed to the view.
    DishWashPresenter& dishWashPresenter =
        Attach<DishWashView>("DishWashView", common.scene.Get("m_CookStaffAnimator").As<Animator>());
    // Takes delivery and foodCooker as well as its view, so it follows the kitchen and the
    // deliveries although it belongs with the seats.
    DishWashController dishWash{dishWashPresenter, audio, fever, parameter, delivery, foodCooker, timer};
    SeatObjectManager& seatObjects = Attach<SeatObjectManager>("SeatObjectManager");
    // Needs the sink as well as the seat objects, which fixes its place after dishWash.
    SeatManager seatManager{seatObjects, facility, dishWash, fever, random, logger};
    CustomerSpanController customerSpan{timeZone, facility, fever, parameter, random};
    CustomerSelector customerSelector{master.m_CustomerDataList, timeZone, storyTrigger, random};
    CustomerFoodSelector customerFoodSelector{
        foodStocker, storyTrigger, recipeManager, facility, tutorialChecker, random, logger};
    // The manager gets a function and not the parts of a guest, so it needs no knowledge of the
    // play area, the seats or the templates. The function uses this scope's members through the
    // captured pointer. All those that MakeCustomer reads are declared above, so it may be called
    // from here on.
    CustomerManager customerManager{
        [this](CustomerData data) { return MakeCustomer(std::move(data)); }, fever, customerHints};

    // The kitchen's dialogs, and what cooks for them.
    RecipeDetail recipeDetail{
        dialogs,
        {player, stamina, recipeManager, recipeDetailRepository, foodEventHandler, fever, tutorialChecker},
        localize};
    // Is given recipeDetail, and recipe below is given this manager, so the three have to stay in
    // this order.
    FoodManager foodManager{
        {foodEventHandler, foodCooker, foodStocker, recipeManager, recipeDetailRepository, recipeDetail,
         createRamenManager, information, interstitial},
        modalChanger, logger};
    Recipe recipe{
        dialogs,
        {player, stamina, recipeManager, recipeDetailRepository, foodManager, foodStocker, interstitial,
         tutorialChecker},
        localize};
    RecipeComplete recipeComplete{dialogs};
    FacilityListModal facilityList{dialogs, facility, facilityRepository, player, information, localize};

    // The front-end dialogs.
    FrontEndDialogs frontEnd{dialogs, base};
    // Short names for two dialogs of the set, held as interfaces. bgm takes the setting, while the
    // saving and the ending take the review.
    ISetting& setting = frontEnd.setting;
    IReview& review = frontEnd.review;
    ErrorModal errorModal{dialogs, errorModalRepository};
    Information informationModal{dialogs};
    // Has to outlive snsShare, which is given it, and does so by being declared first.
    OrvannethSnsShare shareService{runtime};
    SnsShare snsShare{dialogs, shareService, errorModalRepository};

    // The dialogs of ramen development.
    RequestRamenReceipt requestRamenReceipt{
        dialogs, requestRamenManager, delivery, ramenHelpChecker, master.m_CustomerDataList};
    RequestRamenModal requestRamen{dialogs, requestRamenManager, createRamenManager, interstitial};
    RequestRamenCreated requestRamenCreated{dialogs, createRamenManager};
    BaseRamenRecipeModal basePicker{dialogs, createRamenManager, recipeManager};
    IngredientModal ingredientPicker{dialogs, createRamenManager, recipeManager, ingredientRepository};
    RamenHint ramenHint{dialogs, createRamenManager, ramenHints};
    RamenHelp ramenHelp{dialogs, ramenHelpChecker, information};
    // Both pickers are among its arguments, so it is the last of the ramen dialogs to be built.
    CreateRamenModal createRamen{
        dialogs,
        {createRamenManager, basePicker, ingredientPicker, localize, requestRamenManager, ramenCreatePoints, ramenHints,
         information, ramenHelpChecker, rewardChecker, base.adManager, interstitial}};

    // The dialogs of deliveries and rewards.
    DeliveryRecipeModal deliveryPicker{dialogs, recipeManager};
    // Takes deliveryPicker, declared just above, in the way that createRamen takes its pickers.
    DeliveryModal deliveryModal{
        dialogs, deliveryModalRepository, delivery, deliveryPicker, localize, master.m_CustomerDataList};
    DeliveryResult deliveryResult{dialogs, delivery, player, storyRepository, localize, master.m_CustomerDataList};
    // Is given stamina, fever and the ramen points beside rewardChecker, so it holds the same
    // objects that the rest of the shop uses.
    RewardModal rewardModal{
        dialogs, rewardChecker, base.adManager, tvView, stamina, fever, ramenCreatePoints, information};

    // The stories' dialogs.
    StoryListModal storyList{dialogs, storyDetailRepository, storyTrigger, interstitial, localize, logger};
    StoryDetail storyDetail{dialogs, storyDetailRepository, storyRepository, storyTrigger, master, localize};
    // The saving keeps a part of this dialog too, so it must be built before saveDataManager.
    StoryPlayer storyPlayer{
        dialogs, storyRepository, storyTrigger, recipeManager, information, timeZone, interstitial, requestRamenManager,
        localize};
    StoryLog storyLog{dialogs, storyRepository};

    // The main loop. It comes after the week, so that a return resets the hints before it seats anybody.
    GameManager gameManager{
        {player, customerManager, seatManager, customerSelector, customerFoodSelector, customerSpan, recipeManager,
         foodEventHandler, requestRamenManager, ramenHelpChecker, storyTrigger, storyRepository, tutorialChecker,
         information, hintRepository, rewardChecker, delivery, localNotification, modalChanger, loadChecker, audio,
         localize},
        background, parameter, clock, random};

    // Saving and loading, with everyone who keeps a part of the game.
    SaveDataManager saveDataManager{
        {tutorialChecker, ramenHelpChecker, player, stamina, facilityRepository, facility, customerSpan, dishWash,
         seatManager, requestRamenManager, foodStocker, customerFoodSelector, foodCooker, storyTrigger, recipeManager,
         storyRepository, storyPlayer, customerHints, delivery, timeZone, customerManager, rewardChecker, review,
         ramenCreatePoints, ramenHints, ingredientRepository},
        base.saveFiles, loadChecker, master, clock, logger};

    // The first five minutes and the last.
    Tutorial tutorial{
        dialogs, tutorialChecker,
        {gameManager, recipe, recipeDetail, recipeDetailRepository, recipeManager, foodRepository, foodEventHandler,
         foodManager, dishWash},
        logger};
    // Needs the saving and the review, and so follows both. The volume controller belongs to the
    // base scope's canvas, which outlives the shop.
    Ending ending{
        dialogs, storyRepository, storyTrigger, base.staticCanvas.audioVolumeController, saveDataManager, review,
        errorModalRepository, transition, runtime};

    // The shop screen.
    Hint hint{dialogs, hintRepository, localize};
    Bustle bustle{dialogs};
    PhoneView& phoneView =
        Attach<PhoneView>("PhoneView", delivery, deliveryModalRepository, audio, modalChanger, requestRamenManager);
    // Built late because it takes ending and setting, though it is ticked before fever and the
    // cooker.
    BgmController bgm{loadChecker, fever, ending, setting, audio};
    Game game{
        {player, stamina, timeZone, recipeManager, storyTrigger, requestRamenManager, tutorialChecker, saveDataManager,
         errorModalRepository},
        dialogs, transition, runtime};

    // The developers' dialog.
    DebugController debugMenu{
        dialogs,
        {master, player, stamina, timeZone, bgm, information, fever, facility, facilityRepository, recipeManager,
         foodStocker, dishWash, customerSelector, customerManager, customerFoodSelector, seatManager,
         requestRamenManager, createRamenRepository, ramenHints, ingredientRepository, storyTrigger, delivery}};
    // Built and ticked with or without the debug flag, which it receives as its first argument.
    DebugKey debugKey{base.isDebug, runtime.input, modalChanger, loadChecker, tutorialChecker};

    // Last, since it runs every menu and dialog above.
    GameScene scene{sceneContext, game, saveDataManager, localNotification, errorModalRepository};
    // clang-format on

private:
    // Reached through the function given to customerManager. The caller owns the guest that comes
    // back.
    std::unique_ptr<ICustomer> MakeCustomer(CustomerData data);
};
}
