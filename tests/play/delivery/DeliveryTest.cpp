/*
 * Plays telephone deliveries as short scripts of taps, waits and checks, from the ringing to the
 * talk that follows, then looks at pay, points and the saved progress. OpenWith chooses the order,
 * Ring makes the call come, and Play runs a range of stages, cutting short the staff's trip on the
 * way. Tests stop between stages to restart, to send the wrong dishes or to hammer the controls.
 * The stage constants are indexes into the script table, so the two have to be changed together.
 */
#include "drive/Script.h"
#include "play/ShopTest.h"

#include <sstream>

namespace Kettlemoor
{
using testing::IsEmpty;

namespace
{
// Mr. Gale's orders: one bowl of the first ramen, then three dishes.
constexpr int s_Caller = 21;
constexpr int s_OneDish = 1;
constexpr int s_ThreeDishes = 2;

// From the ringing telephone to the talk, each ending where a player might stop.
constexpr const char* s_Stages[] = {
    "tap PhoneView \n until Place",
    "tap Place \n until STR_FOOD_1/m_MakeButton \n tap STR_FOOD_1/m_MakeButton \n until m_EnterButton",
    "tap m_EnterButton \n wait 0.5",
    "until /dialog == -1",
    "until DeliveryResultWaitView/m_EnterButton",
    "tap DeliveryResultWaitView/m_EnterButton \n until m_DeliveryButton \n wait 0.5",
    "tap m_DeliveryButton \n wait 0.5",
    "wait 5 \n shown m_Stamp/PERFECT",
    "tap DeliveryResultView/m_CloseButton",
    "until /dialog == 16",
    "tap StoryView/m_SkipButton \n until StoryView/m_CloseButton \n tap StoryView/m_CloseButton \n until /dialog == -1",
};
// Each names the stage about to run, so Play(0, s_SheetFilled) runs stages 0 and 1 and stops with
// the dish chosen but not sent.
constexpr int s_SheetFilled = 2;
constexpr int s_StaffOut = 4;
constexpr int s_StaffBack = 5;
constexpr int s_Talking = 10;
constexpr int s_StageCount = std::ssize(s_Stages);

// A call has to come again, Wynne comes back again, and a talk starts again.
int ResumedFrom(int stage)
{
    if (stage < s_StaffOut)
        return 0;
    if (stage < s_Talking)
        return s_StaffOut;
    return stage == s_Talking ? s_Talking - 1 : stage;
}

class DeliveryTest : public ShopTest
{
protected:
    // Nobody else has anything left to order.
    void OpenWith(int orderId)
    {
        // The second number is the last order cleared, so orderId - 1 makes orderId the next one.
        // The caller has to stay first in the list, because LastCleared reads the front.
        save.m_DeliverySaveData.m_CustomerDataList = {{s_Caller, orderId - 1}, {22, 99}, {23, 99}, {24, 99}};
        Open();
    }

    void Do(const std::string& lines)
    {
        std::istringstream script(lines);
        Drive::RunScript(*driver, script, lines);
    }

    // Runs the stages from 'from' up to but not including 'to'; equal bounds run nothing.
    void Play(int from, int to)
    {
        for (int stage = from; stage < to; ++stage)
        {
            // Ends the trip at once, so that the next script need not sit through the real waiting
            // time. A run resumed at this stage after a restart passes here again.
            if (stage == s_StaffOut)
                shop().delivery.ResultDebug();
            Do(s_Stages[stage]);
        }
    }

    void Ring() { shop().delivery.ActiveDebug(); }
    const DeliveryData& Order(int id) { return *FindById(shop().master.m_DeliveryDataList, id); }
    // Measured against the coins in the save the test began with, so pay received before a restart
    // still counts.
    int Earned() { return shop().player.GetHaveCoin() - save.m_PlayerData.m_Coin; }
    int LastCleared() { return shop().delivery.saveData().m_CustomerDataList.front().m_LastClearId; }
    int MainPoints() { return shop().storyTrigger.GetCustomerData(90).m_Satisfaction; }

    // Fills every place with the same dish, and takes it as far as the marks.
    void SendAndGrade(const std::string& food)
    {
        Ring();
        Play(0, 1);
        // Nothing may be left over from an earlier try: no dish on the sheet, and the box open.
        EXPECT_THAT(Shown("m_CookFood"), IsEmpty());
        EXPECT_EQ(Shown("m_Okamochi").front()->As<Animator>().StateName(), "Open");
        // A place shows its cook button until it is filled, so the loop runs once for each empty
        // place, whatever the size of the order.
        while (!Shown("m_CookButton").empty())
            Do("tap m_CookButton \n until " + food + "/m_MakeButton \n tap " + food + "/m_MakeButton \n until Place");
        // Runs stages 2 to 5. The loop above stood in for stage 1, and the line below stands in
        // for 6 and 7, because stage 7 would insist on PERFECT.
        Play(s_SheetFilled, s_StaffBack + 1);
        Do("hidden Verdict \n tap m_DeliveryButton \n wait 0.5 \n hidden m_Stamp \n wait 8");
    }
};

struct QuittingADelivery : DeliveryTest, testing::WithParamInterface<int>
{
};
}

TEST_P(QuittingADelivery, LosesAndDoublesNothing)
{
    const int stage = GetParam();
    OpenWith(s_OneDish);
    Ring();
    Play(0, stage);
    Do("restart");
    WaitForShop();

    // Before the staff leave, the call is not kept over a restart, so it has to ring again.
    if (stage < s_StaffOut)
        Ring();
    Play(ResumedFrom(stage), s_StageCount);
    Do("wait 2 \n expect /dialog == -1");

    // One reward and one point, wherever the game was quit: less would be a loss, more a double
    // payment.
    EXPECT_EQ(Earned(), Order(s_OneDish).m_Reward);
    EXPECT_EQ(MainPoints(), 1);
    EXPECT_EQ(shop().delivery.GetOrder()->m_Id, s_ThreeDishes);
    EXPECT_FALSE(shop().delivery.saveData().m_ResultData.IsPending());
}

// Range leaves out its end, so this gives 0 to 11, the last being a restart after the whole
// delivery.
INSTANTIATE_TEST_SUITE_P(AtStage, QuittingADelivery, testing::Range(0, s_StageCount + 1));

TEST_F(DeliveryTest, AWrongSingleDishIsGoodButUnpaidAndTheNextTryStartsClean)
{
    OpenWith(s_OneDish);
    SendAndGrade("STR_FOOD_2");
    Do("shown m_Stamp/GOOD \n back \n until /dialog == -1");
    EXPECT_EQ(Earned(), 0);
    // The order stays uncleared, which is why the second call below brings the same one.
    EXPECT_EQ(LastCleared(), 0);

    SendAndGrade("STR_FOOD_1");
    Do("shown m_Stamp/PERFECT \n hidden m_Stamp/GOOD \n back \n until /dialog == 16");
    EXPECT_EQ(LastCleared(), s_OneDish);
}

TEST_F(DeliveryTest, ThreeWrongDishesAreBad)
{
    OpenWith(s_ThreeDishes);
    SendAndGrade("STR_FOOD_1");
    Do("shown m_Stamp/BAD");
}

TEST_F(DeliveryTest, OnlyWhatCanBeCookedCanBePicked)
{
    OpenWith(s_ThreeDishes);
    Ring();
    Play(0, 1);
    Do("shown m_DisableSuccessObject \n tap Place \n until /dialog == 20");
    // The dish is listed, but without the button that would pick it.
    Do("shown STR_FOOD_5 \n hidden STR_FOOD_5/m_MakeButton");
}

TEST_F(DeliveryTest, NothingInterruptsTheSending)
{
    OpenWith(s_OneDish);
    Ring();
    Play(0, s_SheetFilled);
    int departures = 0;
    int pops = 0;
    Owner listener;
    shop().delivery.onDeliveryStaff().Subscribe(listener, [&] { ++departures; });
    shop().common.modalChanger.popIndex().Subscribe(listener, [&] { ++pops; });
    // Taken while the sheet is still up, since the buttons may offer no tap point once the sending
    // has begun. The first tap sends, and the later ones land on the same spots.
    const Vec2 targets[] = {*driver->TapPoint("m_EnterButton"), *driver->TapPoint("m_CookFood"),
                            *driver->TapPoint("m_CancelButton")};

    for (int round = 0; round < 50 && driver->Dialog() != -1; ++round)
    {
        driver->Tap(targets[round % 3]);
        // Back is pressed only while a dialog is open, so that each press is aimed at the sending.
        if (driver->Dialog() != -1)
            driver->Press(Engine::Key::Back);
    }
    EXPECT_EQ(departures, 1);
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(driver->Dialog(), -1);
}

TEST_F(DeliveryTest, HammeringTheBackKeyGoesThroughTheResultOnce)
{
    OpenWith(s_OneDish);
    Ring();
    Play(0, s_StaffBack);
    int marks = 0;
    bool wasMarking = false;
    for (int frame = 0; frame < 400 && driver->Dialog() == static_cast<int>(ModalIndex::DeliveryResult); ++frame)
    {
        driver->Press(Engine::Key::Back);
        const bool isMarking = std::ranges::count(Sounds(), "SE_Correct") > 0;
        marks += isMarking && !std::exchange(wasMarking, isMarking);
        // However fast Back is pressed, the sound must not play twice over itself.
        EXPECT_LE(std::ranges::count(Sounds(), "SE_Correct"), 1);
    }
    EXPECT_EQ(marks, 1);
    Do("until /dialog == 16 \n hidden DeliveryResultView \n hidden DeliveryResultWaitView");
    EXPECT_EQ(Earned(), Order(s_OneDish).m_Reward);
}

TEST_F(DeliveryTest, TheReturnCoversTheWholeShopAndCanBeClosedFromOutside)
{
    OpenWith(s_OneDish);
    Ring();
    Play(0, s_StaffBack);
    const Node& cover = *Shown("DeliveryResultWaitView").front();
    // A button outside the cover must have no point at which a tap would reach it.
    Drive::ForEachShown(shop().common.scene, [&](Node& node) {
        if (node.FindComponent<ButtonBase>() && !node.IsInside(cover))
            EXPECT_FALSE(Drive::TapPointOf(node)) << node.Path();
    });

    // Closes the dialog from code rather than by its button; the talk and the pay must still
    // follow.
    shop().common.modalChanger.Change(Pendral::ModalDefine::emptyIndex);
    Do("until /dialog == 16 \n hidden DeliveryResultWaitView");
    EXPECT_EQ(Earned(), Order(s_OneDish).m_Reward);
}

TEST_F(DeliveryTest, TheTripStandsStillUnderADialogInAFeverAndWhileAway)
{
    OpenWith(s_OneDish);
    Ring();
    Play(0, s_StaffOut);
    // Bound by reference, to be read again in the last check, while 'before' below is a copy of
    // the value.
    const auto& left = shop().delivery.saveData().m_WaitTimeMillisecond;
    Do("modal 12 \n until /dialog == 12");
    const float before = left;
    Do("wait 3 \n away 600");
    // Begun while the dialog is still open, so the trip has no free moment between the two in
    // which it could move on.
    shop().fever.StartFever();
    Do("back \n wait 3");
    EXPECT_EQ(left, before);
}

TEST_F(DeliveryTest, AGuestsRequestEndsTheRinging)
{
    OpenWith(s_OneDish);
    Ring();
    Do("wait 1 \n expect /sounds contains SE_Call");
    // The first story row that brings a ramen request. The data must hold one, as the result is
    // dereferenced unchecked.
    const auto& row = *std::ranges::find_if(shop().master.m_StoryTriggerDataList,
                                            [](const StoryTriggerData& each) { return each.m_AddRequestRamenId > 0; });
    ASSERT_TRUE(shop().requestRamenManager.SetStoryRequestRamenData(row.m_TalkId, row.m_AddRequestRamenId));
    Do("modal 27 \n until /dialog == 27 \n expect /sounds lacks SE_Call \n hidden PhoneView/m_Active");
}
}
