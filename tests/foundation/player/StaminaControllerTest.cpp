/*
 * Drives the stamina rules with a hand-moved clock: points are spent by cooking, come back one per
 * 45 seconds, and are refilled by a level gained. The fixture itself plays the timer and the fever
 * checker, and a small stub plays the facilities, so a test changes one input and reads the points
 * afterwards. At level 1 the maximum is 15.
 */
#include "foundation/player/StaminaController.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/player/PlayerDataController.h"
#include "framework/services/ApplicationBackgroundObserver.h"
#include "framework/services/ITimer.h"

#include <gtest/gtest.h>

#include <map>

namespace Kettlemoor
{
namespace
{
struct Facilities : IFacilityGetter
{
    struct Values
    {
        int whole = 0;
        float fraction = 0;
    };

    void Buy(FacilityEffect effect, Values values)
    {
        // Stored before publishing, so that a subscriber who asks for the effect during the call
        // gets the new values.
        bought[effect] = values;
        onBuy.Publish({});
    }

    // An effect that was not bought reads as zeros instead of making at() throw.
    Values Of(FacilityEffect effect) const { return bought.contains(effect) ? bought.at(effect) : Values{}; }
    Observable<FacilityData>& onEnable() override { return onBuy; }
    bool GetEnable(FacilityEffect effect, int) const override { return bought.contains(effect); }
    int GetInt(FacilityEffect effect, int) const override { return Of(effect).whole; }
    float GetFloat(FacilityEffect effect, int) const override { return Of(effect).fraction; }
    int GetEnableSeatCount() const override { return 0; }
    int GetEnableFoodStockCount() const override { return 0; }
    std::vector<FacilityData> GetAllData(FacilityEffect) const override { return {}; }

    std::map<FacilityEffect, Values> bought;
    Subject<FacilityData> onBuy;
};

struct StaminaControllerTest : testing::Test, IFeverChecker, ITimer
{
    ReadOnlyReactiveProperty<FeverState>& onEnable() override { return fever; }
    float deltaTimeMillisecond() const override { return frameSeconds * 1000; }

    void Frame(float seconds)
    {
        // The frame time and the clock move by the same amount before the tick, so both sources of
        // time agree when the controller reads them.
        frameSeconds = seconds;
        clock.Advance(TimeSpan::FromSeconds(seconds));
        stamina.Tick();
    }

    void Cook(int cost)
    {
        FoodMasterData food;
        food.m_Stamina = cost;
        stamina.Use(food);
    }

    int Points() const { return stamina.staminaData().m_Stamina; }

    float frameSeconds = 0;
    Engine::ManualClock clock{DateTime::From(2026, 1, 1, 12)};
    Random random{1};
    Facilities facilities;
    ReactiveProperty<FeverState> fever;
    ReactiveProperty<bool> isAway;
    Pendral::ApplicationBackgroundObserver background{isAway};
    PlayerDataController player{{{1, 100}, {2, 200}}, Parameter{}};
    // Declared last because it is built from the members above, and members are initialised in
    // order of declaration.
    StaminaController stamina{player, facilities, *this, background, *this, clock, random};
};

TEST_F(StaminaControllerTest, TheSpanRunsFromLeavingFullAndDropsItsOvershoot)
{
    // Time spent full earns nothing. The span starts at the first Cook, so 44 + 100 = 144 seconds
    // have passed at the last frame, yet one point is given and the other 99 seconds are dropped.
    // Two points are then missing: 2 × 45 = 90 seconds.
    Frame(30);
    Cook(2);
    Frame(44);
    Cook(1);
    EXPECT_EQ(Points(), 12);
    Frame(100);
    EXPECT_EQ(Points(), 13);
    EXPECT_EQ(stamina.CreateViewData().m_RecoverSpanStr, "0:01:30");
}

TEST_F(StaminaControllerTest, LoadingCatchesUpEitherWay)
{
    // The clock stands at 12:00:00. A start 100 seconds ago gives two points and keeps 10 seconds
    // of the next span, so 35 remain for it and seven whole spans follow. A start 100 seconds
    // ahead takes two points back, and one 180 seconds ahead stops at 0 points. An unreadable time
    // fills the stamina.
    const struct
    {
        StaminaData saved, caughtUp;
        float untilFull;
    } cases[] = {
        {{5, "20260101115820"}, {7, "20260101115950"}, 35 + 7 * 45},
        {{5, "20260101120140"}, {3, "20260101120010"}, 55 + 11 * 45},
        {{1, "20260101120300"}, {0, "20260101120000"}, 15 * 45},
        {{5, "not a time"}, {15, "20260101120000"}, 0},
    };
    for (const auto& [saved, caughtUp, untilFull] : cases)
    {
        stamina.Load(saved);
        EXPECT_EQ(stamina.staminaData(), caughtUp) << saved.m_RecoverStartTime;
        EXPECT_EQ(stamina.GetRecoverTime(), untilFull) << saved.m_RecoverStartTime;
    }
}

TEST_F(StaminaControllerTest, TimeAwayCountsOnceOnTheReturn)
{
    Cook(10);
    Frame(45);
    isAway.Set(true);
    // No tick runs while away. The return alone credits the 100 seconds, which are two whole
    // spans: 6 + 2 = 8.
    clock.Advance(TimeSpan::FromSeconds(100));
    EXPECT_EQ(Points(), 6);
    isAway.Set(false);
    EXPECT_EQ(Points(), 8);
}

TEST_F(StaminaControllerTest, ALevelFillsItToTheNewMaximum)
{
    // A cost above what is left takes the points to 0, not below. The 100 coins then complete
    // level 1, and level 2 has a maximum of 16.
    Cook(99);
    EXPECT_EQ(Points(), 0);
    player.AddCoin(100);
    EXPECT_EQ(Points(), 16);
}

TEST_F(StaminaControllerTest, FacilitiesShortenTheSpanAndRaiseTheMaximum)
{
    facilities.Buy(FacilityEffect::RecoverStamina, {.fraction = 0.2f});
    EXPECT_EQ(stamina.GetRecoverTime(), 0);
    // A fifth off the span makes 45 × 0.8 = 36 seconds, and three missing points need 3 × 36 =
    // 108.
    Cook(3);
    EXPECT_EQ(stamina.GetRecoverTime(), 108);

    stamina.FullRecover();
    // The hour passes while the stamina is full. Raising the maximum to 20 afterwards must not
    // turn that hour into points, so 15 remain.
    Frame(3600);
    facilities.Buy(FacilityEffect::StaminaMax, {.whole = 5});
    isAway.Force(false);
    EXPECT_EQ(Points(), 15);
    EXPECT_EQ(stamina.CreateViewData().m_StaminaMax, 20);
}

TEST_F(StaminaControllerTest, LuckMakesABatchCheaperAndAFeverMakesItFree)
{
    // The fraction is the chance: at 0 the full cost of 3 is paid, at 1 the cost drops to 1 but
    // not to nothing.
    facilities.Buy(FacilityEffect::CookStamina, {5, 0});
    Cook(3);
    EXPECT_EQ(Points(), 12);
    facilities.Buy(FacilityEffect::CookStamina, {5, 1});
    Cook(3);
    EXPECT_EQ(Points(), 11);
    fever.Set(FeverState::Fever);
    Cook(3);
    EXPECT_EQ(Points(), 11);
}
}
}
