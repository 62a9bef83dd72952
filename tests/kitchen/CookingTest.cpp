/*
 * Joins the real cooker, stocker, recipes and manager, with mocks around them, and follows a dish
 * from the order to the tray. An order comes in through the events, waits in the cooker's queue
 * and is cooked as the cooker is ticked. The finished batch goes into the stock and is added to
 * the recipe's total. What is queued already counts against the free slots and portions, so a test
 * can be refused an order while the tray still looks empty enough. The manager also turns taps on
 * the tray into recipe pages.
 */
#include "foundation/contracts/Ramen.h"
#include "foundation/contracts/Services.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/modals/ModalStateChanger.h"
#include "framework/services/ILogger.h"
#include "kitchen/Samples.h"
#include "kitchen/cooking/FoodCooker.h"
#include "kitchen/cooking/FoodEventHandler.h"
#include "kitchen/cooking/FoodManager.h"
#include "kitchen/facilities/Facility.h"
#include "kitchen/foods/FoodMasterDataRepository.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/stock/FoodStocker.h"
#include "mocks/framework/MockAudioPlayer.h"
#include "mocks/game/MockGameInformationController.h"
#include "mocks/kitchen/MockFacilityPresenter.h"
#include "mocks/kitchen/MockFeverChecker.h"
#include "mocks/kitchen/MockFoodCookerPresenter.h"
#include "mocks/kitchen/MockFoodStockerPresenter.h"
#include "mocks/kitchen/MockRecipeDetail.h"
#include "support/SteadyTimer.h"

#include <gmock/gmock.h>

#include <set>

namespace Kettlemoor
{
using testing::ElementsAre;

namespace
{
struct Speaker : Pendral::MockAudioPlayer
{
    Task<> PlaySE(std::string_view name, bool loop) override
    {
        (loop ? loops : sounds).emplace_back(name);
        return MockAudioPlayer::PlaySE(name, loop);
    }

    // The name is taken out again, so the list holds just the loops that are still running, while
    // the sounds played once stay in theirs.
    void StopSE(std::string_view name) override { std::erase(loops, name); }

    std::vector<std::string> sounds;
    std::vector<std::string> loops;
};

// One object fills three places in the manager's surroundings, which is why it is passed to the
// manager three times.
struct Neighbours : MockGameInformationController, ICreateRamenManager, IInterstitialChecker
{
    void PlayOverStock() override { ++overStockNotices; }
    Subject<FoodMasterData>& onOpenRecipeDetail() override { return developed; }
    void Check() override { ++pauses; }
    void CheckStory() override {}

    Subject<FoodMasterData> developed;
    int overStockNotices = 0;
    int pauses = 0;
};

// Two slots, and five more to buy: one more than there is room for.
struct Cooking : testing::Test, Owner
{
    // Replaces the whole stock by six slots with the food in the first. This does not open them
    // all: with two slots allowed, a third kind of food still finds no place.
    void Stock(const FoodMasterData& food, int count)
    {
        std::vector<FoodStock> slots(6);
        slots[0].SetFoodData(food);
        slots[0].m_Count = count;
        stocker.Load(slots);
    }

    // Members are built in this order, so the repositories come before the facility, the facility
    // before the stocker and the cooker, and the manager, which needs nearly all of them, last.
    Engine::Scheduler scheduler;
    Pendral::EngineLogger logger;
    Pendral::ModalStateChanger changer;
    Speaker audio;
    SteadyTimer timer;
    Random random{1};
    Neighbours neighbours;
    MockFeverChecker fever;
    MockFacilityPresenter room;
    MockFoodStockerPresenter tray;
    MockFoodCookerPresenter cook;
    MockRecipeDetail detail;
    RecipeDetailRepository page;
    FacilityRepository facilities{{
        {.m_Effect = FacilityEffect::FoodStock, .m_EffectId = 1, .m_Int = 2, .m_DefaultEnable = true},
        {.m_Effect = FacilityEffect::FoodStock, .m_EffectId = 2, .m_Int = 5},
        {.m_Effect = FacilityEffect::CookSpeed, .m_EffectId = 1, .m_Float = 0.25f},
        {.m_Effect = FacilityEffect::CookSpeed, .m_EffectId = 3, .m_Float = 0.5f},
    }};
    Facility facility{facilities, room};
    FoodMasterDataRepository foods{{Food(1), Food(2), Food(3)}};
    RecipeManager recipes{foods};
    FoodEventHandler events;
    FoodStocker stocker{tray, facility, audio, logger};
    FoodCooker cooker{cook, facility, fever, audio, timer, random};
    FoodManager manager{
        {events, cooker, stocker, recipes, page, detail, neighbours, neighbours, neighbours}, changer, logger};
};
}

TEST_F(Cooking, AFoodKeepsOneSlotUntilItsLastPortionIsServed)
{
    stocker.Add(Food(1));
    stocker.Add(Food(1));
    // Two batches of two portions share one slot, and so one of the two slots is still free.
    EXPECT_EQ(tray.GetStockCount(1), 4);
    EXPECT_EQ(stocker.GetFreeAreaCount(), 1);
    EXPECT_THAT(audio.sounds, ElementsAre(SoundNameKeys::seCookFinish));

    for (int portion = 0; portion < 4; ++portion)
        events.Remove(Food(1));
    // The emptied slot keeps its id and stays open but has lost its food, so the next removal
    // finds nothing and throws.
    EXPECT_EQ(stocker.stockList()[0], (FoodStock{.m_StockId = 1, .m_Enable = true}));
    EXPECT_THROW(stocker.Remove(Food(1)), std::out_of_range);
}

TEST_F(Cooking, TheStockRefusesWhatDoesNotFit)
{
    int refusals = 0;
    stocker.onOverStock().Subscribe(*this, [&] { ++refusals; });
    Stock(Food(1), 98);
    // A slot holds at most 99 portions, and 98 + 2 = 100. The batch is refused as a whole and not
    // cut down to the one portion that would fit.
    stocker.Add(Food(1));
    EXPECT_EQ(tray.GetStockCount(1), 98);
    EXPECT_EQ(refusals, 1);

    EXPECT_TRUE(stocker.CheckAddEnable(2, 99));
    EXPECT_FALSE(stocker.CheckAddEnable(2, 100));
    stocker.Add(Food(2));
    // Both slots are taken. A kind of food without a slot throws, whereas too many portions of a
    // stocked one only publish a refusal.
    EXPECT_THROW(stocker.Add(Food(3)), std::out_of_range);
}

TEST_F(Cooking, ABoughtFacilityOpensItsSlotsAsFarAsTheyGo)
{
    facility.Enable(FacilityEffect::FoodStock, 2);
    // The facilities allow 2 + 5 = 7 slots, but only six exist. Loading a shorter list brings the
    // size down again.
    EXPECT_EQ(stocker.areaSize(), 6);
    stocker.Load(std::vector<FoodStock>(3));
    EXPECT_EQ(stocker.areaSize(), 3);
}

TEST_F(Cooking, TheQueueClaimsSlotsBeforeItFillsThem)
{
    Stock(Food(1), 1);
    // Nothing is cooked yet, so the second slot is still empty. The first order for food 2 claims
    // it, the next one shares it, and food 3 is left out.
    for (const int id : {1, 2, 2, 3})
        events.Cook(Food(id));
    EXPECT_THAT(cooker.GetReserveCookList(), ElementsAre(Food(1), Food(2), Food(2)));
}

TEST_F(Cooking, TheQueueClaimsPortionsToo)
{
    events.Cook(Food(1));
    // The order in the queue takes two portions and the one asked about two more: 95 + 2 + 2 = 99
    // just fits, and 96 would make 100.
    Stock(Food(1), 95);
    EXPECT_TRUE(manager.CheckAddEnable(Food(1)));
    Stock(Food(1), 96);
    EXPECT_FALSE(manager.CheckAddEnable(Food(1)));
}

TEST_F(Cooking, ABatchCountsWhenItIsDoneAndTheNextStartsFromNothing)
{
    std::vector<bool> states;
    std::vector<std::pair<int, int>> stockedAndCounted;
    cooker.onCookState().Changes().Subscribe(*this, [&](bool isCooking) { states.push_back(isCooking); });
    // The values are read inside the callback, so both the tray and the recipe's total must be up
    // to date before the end is announced.
    manager.onCookEnd().Subscribe(
        *this, [&] { stockedAndCounted.emplace_back(tray.GetStockCount(1), recipes.GetSaveData(1).m_TotalCookCount); });
    events.Cook(Food(1, 2, 1500));
    events.Cook(Food(1, 2, 1500));
    // A tick adds 1000, so the first batch of 1500 is done on the second tick. The 500 left over
    // are lost: the third tick brings the next batch to 1000, and the fourth finishes it.
    for (int frame = 0; frame < 3; ++frame)
        cooker.Tick();
    EXPECT_EQ(cooker.saveData().m_CookTime, 1000);
    EXPECT_EQ(audio.loops.size(), 1u);

    cooker.Tick();
    // Two trues in a row are expected, so a listener must bear with a state that is published
    // again unchanged.
    EXPECT_THAT(states, ElementsAre(true, false, true, true, false));
    EXPECT_THAT(stockedAndCounted, ElementsAre(std::pair(2, 1), std::pair(4, 2)));
    EXPECT_THAT(audio.loops, testing::IsEmpty());
}

TEST_F(Cooking, FacilitiesAddUpAndAFeverTriplesThem)
{
    facilities.Enable(FacilityEffect::CookSpeed, 1);
    cooker.Load({100, {Food(1, 2, 60000)}});
    // The saved 100 count on: 100 + 1000 * 1.25 = 1350. The loop has to sound again after loading
    // too.
    cooker.Tick();
    EXPECT_EQ(cooker.saveData().m_CookTime, 1350);
    EXPECT_EQ(audio.loops.size(), 1u);

    facility.Enable(FacilityEffect::CookSpeed, 3);
    // Enabling it a second time adds nothing. The speed is 1 + 0.25 + 0.5 = 1.75, and the fever
    // triples the whole of it, so a tick adds 5250.
    facility.Enable(FacilityEffect::CookSpeed, 3);
    fever.onEnable().Force(FeverState::SuperFever);
    cooker.Tick();
    EXPECT_EQ(cooker.saveData().m_CookTime, 1350 + 3 * 1750);
}

TEST_F(Cooking, LongerBatchesHaveMoreSounds)
{
    // One tick of 5000 finishes even the longest of these batches, so its loop has stopped before
    // the next one starts, and the first entry is the new one.
    timer.milliseconds = 5000;
    for (const auto& [milliseconds, count] : {std::pair{3999, 7u}, {4000, 8u}, {4999, 8u}, {5000, 9u}})
    {
        std::set<std::string> heard;
        // With a fixed seed, 200 draws are enough to hear every sound. The counts show that one
        // joins at 4000 and another at 5000.
        for (int batch = 0; batch < 200; ++batch)
        {
            cooker.Cook(Food(1, 2, milliseconds));
            heard.insert(audio.loops.at(0));
            cooker.Tick();
        }
        EXPECT_EQ(heard.size(), count) << milliseconds;
    }
}

TEST_F(Cooking, ATappedSlotOpensItsPageUnlessItIsFull)
{
    // Another batch of two would make 100, so the slot counts as full and the tap brings the
    // notice, not the page.
    Stock(Food(2), 98);
    tray.onClick().Publish(stocker.stockList()[0]);
    EXPECT_EQ(neighbours.overStockNotices, 1);
    EXPECT_FALSE(changer.HasReserve());

    // A ramen just developed gets its page even so.
    neighbours.developed.Publish(Food(2));
    // No state machine runs in this fixture, so the reservation stays, and the later tap on food 3
    // meets it.
    EXPECT_EQ(changer.reserveIndex(), ModalIndex::RecipeDetail);
    EXPECT_FALSE(page.enableStock());

    Stock(Food(3), 1);
    tray.onClick().Publish(stocker.stockList()[0]);
    EXPECT_EQ(page.Get().m_Id, 2) << "a page was already on its way";

    // Only one page was asked for, so a second closing must not lead to a second check.
    for (int closing = 0; closing < 2; ++closing)
    {
        detail.Close().Forget();
        scheduler.Step();
    }
    EXPECT_EQ(neighbours.pauses, 1);
}
}
