/*
 * Checks who comes into the shop, how long the gaps between guests are and what a guest orders.
 * Two fixtures build the selectors and the span controller over small tables, with stories, week
 * and facilities that a test can set. Chance is handled by collecting many draws, by narrowing the
 * choice to one result or by allowing a tolerance. Orders reserve portions, so calls within a test
 * build on one another.
 */
#include "customers/Fixtures.h"
#include "customers/arrivals/CustomerSelector.h"
#include "customers/arrivals/CustomerSpanController.h"
#include "customers/guests/CustomerFoodSelector.h"
#include "framework/services/ILogger.h"
#include "kitchen/foods/FoodMasterDataRepository.h"
#include "kitchen/recipes/RecipeManager.h"
#include "kitchen/stock/FoodStocker.h"
#include "mocks/framework/MockAudioPlayer.h"
#include "mocks/game/MockTimeZoneController.h"
#include "mocks/kitchen/MockFeverChecker.h"
#include "mocks/kitchen/MockFoodStockerPresenter.h"
#include "mocks/story/MockStoryTrigger.h"

#include <gmock/gmock.h>

#include <set>

namespace Kettlemoor
{
namespace
{
using CustomerType = CustomerMasterData::CustomerType;
using testing::ElementsAre;

struct Stories : MockStoryTrigger
{
    bool enableEnding() const override { return hasEnded; }
    bool CheckEnableEntry(int customerId) override { return customerId != finishedCustomer; }
    StoryNeedFoodData GetNeedFood(int) override { return need; }

    bool hasEnded = false;
    // No row has id 0, so by default nobody's story is finished.
    int finishedCustomer = 0;
    StoryNeedFoodData need;
};

struct Week : MockTimeZoneController
{
    Subject<TimeZone>& onTimeTransition() override { return newDay; }

    Subject<TimeZone> newDay;
};

struct Arrivals : testing::Test
{
    std::set<int> WhoComes(const std::vector<CustomerData>& inShop = {})
    {
        // A hundred draws go into a set, which shows who can come rather than how often. Each
        // result is dereferenced, so at least one candidate must remain.
        std::set<int> ids;
        for (int draw = 0; draw < 100; ++draw)
            ids.insert(selector.Select(inShop)->m_Id);
        return ids;
    }

    void Count(int arrivals)
    {
        for (; arrivals > 0; --arrivals)
            span.AddCustomerCount();
    }

    std::pair<float, float> Bounds() const
    {
        return {span.customerControllData().m_SpanMin, span.customerControllData().m_SpanMax};
    }

    static CustomerMasterData Row(int id, CustomerType type, TimeZone day = TimeZone::Sunday, bool canEntry = true)
    {
        return {.m_Id = id, .m_Type = type, .m_TimeZone = {day}, .m_Weight = 1, .m_CanEntry = canEntry};
    }

    Engine::Scheduler scheduler;
    Random random{1};
    Parameter parameter;
    Week week;
    Stories stories;
    Facilities facilities;
    MockFeverChecker fever;
    CustomerSpanController span{week, facilities, fever, parameter, random};
    // Row 3 is kept out by its day and row 4 by its entry flag, which leaves 1 and 2 for an
    // ordinary draw.
    CustomerSelector selector{{Row(1, CustomerType::Main), Row(2, CustomerType::Mob),
                               Row(3, CustomerType::Mob, TimeZone::Monday),
                               Row(4, CustomerType::Mob, TimeZone::Sunday, false)},
                              week,
                              stories,
                              random};
};

struct Ordering : testing::Test
{
    void Stock(const std::vector<int>& foodIds, int portions)
    {
        // The list replaces the whole stock. The ids must be on the menu, since the lookup is
        // dereferenced.
        std::vector<FoodStock> slots;
        for (const int id : foodIds)
            slots.push_back({.m_FoodId = id, .m_Count = portions, .m_FoodData = *menu.Get(id)});
        stocker.SetStockList(slots);
    }

    // 0 for nothing.
    int Order(const std::vector<int>& served = {}, const std::vector<int>& favorites = {}, bool isRefill = false)
    {
        // Finding a dish also reserves a portion, so repeated calls use up the stock until
        // RemoveReserve gives one back.
        const auto food =
            selector.GetAndReserve({"a", {.m_FavoriteFoodIdList = favorites}, menu.Get(served), isRefill});
        return food ? food->m_Id : 0;
    }

    Engine::Scheduler scheduler;
    Random random{1};
    Pendral::EngineLogger logger;
    Pendral::MockAudioPlayer audio;
    Stories stories;
    Facilities facilities;
    TutorialChecker tutorial{.isTutorial = false};
    FoodMasterDataRepository menu{
        {Dish(1), Dish(2), Dish(3, FoodType::Rice), Dish(4, FoodType::MainDish), Dish(5, FoodType::DrinkAndDessert)}};
    RecipeManager recipes{menu};
    MockFoodStockerPresenter tray;
    FoodStocker stocker{tray, facilities, audio, logger};
    CustomerFoodSelector selector{stocker, stories, recipes, facilities, tutorial, random, logger};
};
}

TEST_F(Arrivals, ARegularComesAloneAndOnlyWhileThereIsAStoryToTell)
{
    EXPECT_THAT(WhoComes(), ElementsAre(1, 2));
    // Guest 1 is a Main customer already in the shop and is not drawn again, while guest 2 is a
    // Mob and may come twice.
    EXPECT_THAT(WhoComes({{.m_Data = {.m_Id = 1}}, {.m_Data = {.m_Id = 2}}}), ElementsAre(2));
    stories.finishedCustomer = 1;
    EXPECT_THAT(WhoComes(), ElementsAre(2));
    // After the ending a finished story no longer keeps guest 1 away.
    stories.hasEnded = true;
    EXPECT_THAT(WhoComes(), ElementsAre(1, 2));
}

TEST_F(Arrivals, ADebugChoiceComesOnceIfTheyCanComeAtAll)
{
    // Row 3 belongs to Monday, so the debug choice overrides the day.
    selector.SelectDebug(3);
    EXPECT_EQ(selector.Select({})->m_Id, 3);
    // Row 4 may not enter, so choosing it changes nothing. That 3 is missing from the hundred
    // draws shows its own choice was used up.
    selector.SelectDebug(4);
    EXPECT_THAT(WhoComes(), ElementsAre(1, 2));
}

TEST_F(Arrivals, GapsGrowWithEveryFourthGuestUntilANewDay)
{
    // Three guests leave the bounds alone, and the fourth adds one second to both.
    Count(3);
    EXPECT_EQ(Bounds(), std::pair(4.f, 18.f));
    Count(1);
    EXPECT_EQ(Bounds(), std::pair(5.f, 19.f));

    // With the facility at 0.5, the next four guests add half a second instead of a whole one.
    facilities.values[{FacilityEffect::CustomerSpan, -1}] = 0.5f;
    facilities.bought.Publish({});
    Count(4);
    EXPECT_EQ(Bounds(), std::pair(5.5f, 19.5f));
    // 400 guests make 100 steps of 0.5. The minimum goes from 5.5 to 55.5, while the maximum would
    // reach 69.5 but stops at 60.
    Count(400);
    EXPECT_EQ(Bounds(), std::pair(55.5f, 60.f));
    week.newDay.Publish(TimeZone::Monday);
    EXPECT_EQ(Bounds(), std::pair(4.f, 18.f));
}

TEST_F(Arrivals, AFeverHurriesTheSavedCountdownAndCountsNobody)
{
    // The first update takes 0.25 off the saved 1.5. At that pace the remaining 1.25 would need
    // five more updates, but in the fever two are enough.
    span.Load({.m_SpanMax = 40, .m_SpanMin = 30, .m_SpanTime = 1.5f});
    scheduler.Step(0.25f);
    EXPECT_FALSE(span.UpdateSpanTime());
    fever.onEnable().Set(FeverState::Fever);
    Count(8);
    EXPECT_FALSE(span.UpdateSpanTime());
    EXPECT_TRUE(span.UpdateSpanTime());
    // The loaded bounds of 30 and 40 have given way to the starting ones, and the eight guests of
    // the fever have not widened those. The new countdown is at least the minimum of 4.
    EXPECT_EQ(Bounds(), std::pair(4.f, 18.f));
    EXPECT_GE(span.customerControllData().m_SpanTime, 4);
}

TEST_F(Ordering, TheStoryComesFirstThenAFavouriteThenEachCourse)
{
    Stock({5, 4, 2, 1}, 50);
    // The story's dish goes ahead of the favourite 4. Once the needed level is 2 it no longer
    // does, and the favourite is chosen.
    stories.need = {.m_FoodId = 5, .m_NeedLevel = 1};
    EXPECT_EQ(Order({}, {4}), 5);
    stories.need.m_NeedLevel = 2;
    EXPECT_EQ(Order({}, {4}), 4);
    // Dishes 1 and 2 are both ramen, and either will do as the first course.
    EXPECT_LE(Order(), 2);
    EXPECT_EQ(Order({3}), 4);
    // Rice would be missing from this meal too, but none is in stock, so the choice falls on dish
    // 5.
    EXPECT_EQ(Order({1, 4}), 5);
    // Favourite 1 has been served already, so the other favourite is chosen, ahead of dish 5.
    EXPECT_EQ(Order({1, 4}, {1, 2}), 2);
    // After these three dishes the guest orders nothing, although favourite 2 and dish 5 are both
    // in stock.
    EXPECT_EQ(Order({1, 3, 4}, {2}), 0);
}

TEST_F(Ordering, NoPortionIsPromisedTwice)
{
    // Of two portions one is reserved from the start, which leaves one to order. Releasing a
    // reservation frees one more.
    Stock({1}, 2);
    selector.SetReservedFoodData({{Dish(1)}});
    EXPECT_EQ(Order(), 1);
    EXPECT_EQ(Order(), 0);
    selector.RemoveReserve(Dish(1));
    EXPECT_EQ(Order(), 1);

    // A dish without a reservation cannot be released.
    EXPECT_THROW(selector.RemoveReserve(Dish(2)), std::out_of_range);
    // Two portions are reserved by now. Cutting the stock to one leaves fewer than were promised,
    // and the next order throws.
    Stock({1}, 1);
    EXPECT_THROW(Order(), std::out_of_range);
}

TEST_F(Ordering, SecondsNeedTheFacilityAndComeOnce)
{
    Stock({1, 2}, 50);
    // After one ramen the guest does not go on to the other, and nothing else is in stock.
    EXPECT_EQ(Order({1}), 0);
    facilities.values[{FacilityEffect::OrderSpeed, -1}] = 1;
    // A value of 1 makes the second helping certain, and it is the dish already eaten, not dish 2.
    // A guest on a refill gets no more.
    EXPECT_EQ(Order({1}), 1);
    EXPECT_EQ(Order({1}, {}, true), 0);

    // A second helping is dish 1, so the sum counts them. A chance of 0.25 over 100 requests
    // averages 25 with a standard deviation of about 4.3, so 12 is a wide margin, and the 50
    // portions are enough for it.
    facilities.values[{FacilityEffect::OrderSpeed, -1}] = 0.25f;
    int seconds = 0;
    for (int request = 0; request < 100; ++request)
        seconds += Order({1});
    EXPECT_NEAR(seconds, 25, 12);
}
}
