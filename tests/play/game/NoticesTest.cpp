/*
 * Asks for several notices at once and records which appear and when, to check their order,
 * spacing, merging and what a fever holds back. Tests make all their requests through news()
 * before Watch runs a frame, so the order seen is that of the queues and not of the calls. Watch
 * lists only nodes new to the notice area, timed from its own start.
 */
#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
using namespace testing;

// A shop into which no guest brings news of their own.
struct Notices : ShopTest
{
    Notices()
    {
        save.m_CustomerControllData.m_SpanTime = 1000;
        Open();
    }

    IGameInformationController& news() { return shop().information; }

    // Each notice that appears, and the half second nearest to when it does.
    std::vector<std::pair<std::string, double>> Watch(float seconds)
    {
        std::vector<std::pair<std::string, double>> timeline;
        const Node& area = shop().common.scene.Get("InformationCanvasArea");
        std::vector<Handle<Node>> seen;
        // Notices already on show count as seen and are not reported.
        for (const auto& earlier : area.Children())
            seen.emplace_back(*earlier);
        const double start = driver->PlayTime();
        while (driver->PlayTime() < start + seconds)
        {
            driver->Step();
            for (const auto& notice : area.Children())
            {
                if (std::ranges::count(seen, notice.get(), &Handle<Node>::Get) > 0)
                    continue;
                seen.emplace_back(*notice);
                // Takes off 0.1 for lateness and rounds to halves: 6.2 seconds becomes 12.2 when
                // doubled, then 12, and so 6.
                timeline.emplace_back(notice->Name(), std::round((driver->PlayTime() - start - 0.1) * 2) / 2);
            }
        }
        return timeline;
    }
};

TEST_F(Notices, TheShopsOwnNewsComesSinglyAndSixSecondsApart)
{
    news().PlayNewFacility("STR_BUYINFO_001");
    news().PlayStaminaRecover("STR_BUYINFO_002");
    news().PlayStaminaRecover("STR_BUYINFO_003");
    news().PlayDelivery();
    news().PlayTv();
    news().PlayTv();
    // Repeats merge: the two TV calls show once, and the two stamina calls show once with the
    // later text. The facility news was asked for first but comes last.
    EXPECT_THAT(Watch(13), ElementsAre(Pair("PlayTv", 0), Pair("DeliveryStartView", 6), Pair("StaminaRecover", 12),
                                       Pair("NewFacilityInformation", 12.5)));
    EXPECT_EQ(Shown("StaminaRecover/m_Text").at(0)->As<Label>().Text(),
              shop().base.localize.GetEntry("UI", "STR_BUYINFO_003"));
}

TEST_F(Notices, TheQueuesTakeTheirTurnsAndEachNoticeRemovesItself)
{
    news().PlayRequestRamenReceip(shop().master.m_RequestRamenDataList.front());
    news().PlayNewStory(shop().master.m_StoryTriggerDataList.front());
    // The id 12345 brings no notice of its own and does not block those behind it. The known
    // guests share one notice, while the foods below get one each.
    for (const int customerId : {1, 2, 3, 12345})
        news().PlayNewCustomer(customerId);
    news().PlayNewRecipe({2, 12345});
    for (const int foodId : {1, 12345, 2})
        news().PlayFoodLevelUp(foodId);
    EXPECT_THAT(Watch(11), ElementsAre(Pair("FoodLevelUpInformationView", 1), Pair("FoodLevelUpInformationView", 3.5),
                                       Pair("NewRecipeInformationView", 4.5), Pair("NewCustomerInformationView", 5.5),
                                       Pair("NewCustomerStoryInformationView", 6.5),
                                       Pair("RequestRamenRecipeInformationView", DoubleNear(7.5, 0.5))));
    EXPECT_THAT(shop().common.scene.Get("InformationCanvasArea").Children(), IsEmpty());
}

TEST_F(Notices, AFeverHoldsBackAllButThreeKinds)
{
    shop().fever.StartFever();
    driver->Wait(0.5f);
    news().PlayFoodLevelUp(1);
    news().ShopLevelUp();
    news().PlayOverStock();
    news().PlayOverStock();
    news().PlayRamenHintPoint("+3");
    EXPECT_THAT(Watch(1), ElementsAre(Pair("ShopLevelUpView", 0), Pair("OverStock", 0)));
    // The hint points appear in the modal area, outside the one that Watch looks at, so they are
    // checked apart.
    EXPECT_EQ(Shown("ModalArea/m_PointText").at(0)->As<Label>().Text(), "+3");
    EXPECT_TRUE(driver->TapPoint("TvView"));

    ASSERT_TRUE(driver->WaitUntil([this] { return !shop().fever.IsFever(); }, 120));
    // The level-up asked for during the fever was kept, not dropped, and appears once it is over.
    EXPECT_THAT(Watch(1.5f), Contains(Pair("FoodLevelUpInformationView", 1)));
}
}
}
