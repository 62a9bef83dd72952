/*
 * Plays the ramen workbench from choosing a request to serving the finished dish. The helpers go
 * the player's way: enter the request, pick a base, fill two slots, then create. Tests then check
 * the cost, the comment and the hint points of failed tries, the path of a success into the stock
 * and onto a guest's order, and rows that must not be chosen. All of them start from a stored save
 * with requests in it, which a test may change before Enter.
 */
#include "engine/ui/Label.h"
#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
using testing::Contains;

// The first request is answered by base 1 with egg and leek. All of these are from side dishes.
constexpr int s_Egg = 6, s_Leek = 7, s_Corn = 11, s_Tomato = 14;

struct Workbench : ShopTest
{
    Workbench()
    {
        save = SaveText::ReadSaveData(Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/saves/requests.json"));
        // Puts the first guest far off, so none comes while the tests work at the bench.
        save.m_CustomerControllData.m_SpanTime = 1000;
    }

    Vec2 CenterOf(const std::string& name) { return Shown(name).at(0)->ScreenRect().Center(); }
    int CreatePoints() { return shop().ramenCreatePoints.ramenCreatePointData().m_RamenCreatePoint; }

    void Enter()
    {
        Open();
        Tap("m_MakeoverButton");
        Tap("Request1");
    }

    // Slots count from 1. The tab must be one that lists the ingredient, and an ingredient that is
    // not yet open is opened first, because only then can its row be selected.
    void Pick(int slot, int ingredientId, const std::string& tab = "SideDish")
    {
        const std::string row = Format("Ingredient{0}", ingredientId);
        Tap(Format("Slot[{0}]", slot));
        Tap("m_FoodToggleList/" + tab);
        if (!shop().ingredientRepository.GetData(ingredientId).m_IsOpen)
            Tap(row + "/m_OpenButton");
        Tap(row + "/m_SelectButton");
    }

    // Picks replace what an earlier try left in the slots. The bench must be showing again at the
    // end, ready for the create button.
    void Fill(int base, int first, int second)
    {
        Tap("m_SelectBaseRamen");
        Tap(Format("Base{0}", base));
        Pick(1, first);
        Pick(2, second);
        ASSERT_TRUE(WaitForDialog(ModalIndex::CreateRamen));
    }
};

TEST_F(Workbench, EachFailureHasItsCommentAndEarnsHintPoints)
{
    const struct
    {
        int base, first, second;
        std::string comment;
    } attempts[] = {
        {2, s_Egg, s_Leek, "GUZAI_GOOD"},
        {1, s_Egg, s_Corn, "RAMEN_GOOD"},
        {2, s_Egg, s_Tomato, "NOTBAD"},
        {2, s_Egg, s_Corn, "BAD"},
    };
    Enter();
    for (const auto& [base, first, second, comment] : attempts)
    {
        Fill(base, first, second);
        // Full points before each try, so that none is refused for want of them and the cost can
        // be read as a plain difference.
        shop().ramenCreatePoints.FullRecover();
        const int full = CreatePoints();
        const int hintPoints = shop().ramenHints.points();

        // The second tap lands on the result screen.
        for (int tap = 0; tap < 2; ++tap)
        {
            driver->Tap(CenterOf("m_CreateButton"));
            driver->Wait(0.15f);
        }
        // The button was tapped twice, but the cost and the hint points may count only once.
        EXPECT_EQ(CreatePoints(), full - shop().createRamenManager.requestRamenData().m_NeedPoint);
        EXPECT_EQ(shop().ramenHints.points(), hintPoints + shop().createRamenManager.GetCreateRamenData().m_HintPoint);

        driver->Wait(4);
        EXPECT_THAT(Sounds(), Contains(SoundNameKeys::seRamenDevelopmentFailed));
        EXPECT_EQ(Shown("m_ResultText").at(0)->As<Label>().Text(),
                  shop().base.localize.GetEntry("UI", "STR_CREATE_RAMEN_FAILED_COMMENT_" + comment));
        // Closing the result leads back to the list, so the request has to be chosen again for the
        // next try.
        Tap("m_PositiveButton");
        Tap("Request1");
    }

    Fill(2, s_Egg, s_Corn);
    Tap("m_CreateButton");
    // The back key is pressed straight after creating, and must still lead out to the shop.
    driver->Press(Engine::Key::Back);
    EXPECT_TRUE(WaitForDialog(-1));
}

TEST_F(Workbench, TheHintPointsAreNotSeenUntilTheLidIsOff)
{
    Enter();
    Fill(2, s_Egg, s_Corn);
    Tap("m_CreateButton");
    const auto isSeen = [this] {
        const std::vector<Node*> notices = Shown("RamenHintPointGetInformationView");
        // The notice may already exist while it is fully transparent, so its alpha decides and not
        // its presence. By the time it can be seen, the dish must be showing too, or it would give
        // the result away.
        return !notices.empty() && notices.front()->ShownTint().a > 0;
    };
    ASSERT_TRUE(driver->WaitUntil(isSeen, 5));
    EXPECT_FALSE(Shown("m_ResultObject/Dish").empty());
}

TEST_F(Workbench, ASuccessIsCookedAndServed)
{
    save.m_PlayerData.m_Coin = 100'000;
    Enter();
    // The two ingredients go in the other way round than in the answer, since their order must not
    // matter.
    Fill(1, s_Leek, s_Egg);
    // Read before creating, while the bench still holds this recipe.
    const int foodId = shop().createRamenManager.GetCreateRamenData().m_AddFoodId;
    Tap("m_CreateButton");
    driver->Press(Engine::Key::Back);
    Tap("m_EnterButton");

    const FoodStock& stock = shop().foodStocker.stockList().at(0);
    ASSERT_TRUE(driver->WaitUntil([&] { return stock.m_FoodId == foodId; }, 120));
    // Replaces the long wait set in the constructor. The time to the next guest is left at its
    // default here, so one comes within the minute.
    shop().customerSpan.Load({.m_SpanMax = 1000, .m_SpanMin = 1000});
    const auto guests = [this] { return shop().customerManager.customerDataList(); };
    ASSERT_TRUE(driver->WaitUntil([&] { return !guests().empty() && guests()[0].m_NextFoodData; }, 60));
    Tap(Format("Guest{0}", guests()[0].m_SeatData.m_Id));
    // The new dish is all there is to order, so the guest's one order must be for it.
    ASSERT_EQ(guests()[0].m_OrderFoodList.size(), 1u);
    EXPECT_EQ(guests()[0].m_OrderFoodList[0].m_FoodData.m_Id, foodId);

    Tap("m_MakeoverButton");
    Tap("CompleteTab");
    // A request that is done leaves the open list and appears among the finished ones with both
    // its ingredients.
    EXPECT_TRUE(Shown("Request1").empty());
    Tap("Created1");
    ASSERT_TRUE(WaitForDialog(ModalIndex::RequesRamenCreated));
    EXPECT_EQ(Shown("RequestRamenCreatedView/Ingredient").size(), 2u);
}

TEST_F(Workbench, AMaskedRowTakesNoTapButStillScrolls)
{
    constexpr int curry = 1;
    Enter();
    // With curry in a slot, base 3 is masked. Its place on the screen is tapped, and no base may
    // be selected by that.
    Pick(1, curry, "Rice");
    Tap("m_SelectBaseRamen");
    ASSERT_TRUE(WaitForDialog(ModalIndex::BaseRamen));
    driver->Tap(CenterOf("Base3"));
    EXPECT_TRUE(shop().createRamenManager.selectedBaseRamenData().IsEmpty());
    driver->Press(Engine::Key::Back);

    Tap("Slot[2]");
    Tap("m_FoodToggleList/All");
    const Vec2 before = CenterOf("Ingredient1/m_SelectButton");
    driver->Tap(before);
    // The list counts from 0, so this is Slot[2]. Curry already sits in the first slot and may not
    // be chosen twice.
    EXPECT_TRUE(shop().createRamenManager.selectedIngredientList()[1].IsEmpty());
    // The drag starts on the masked button itself, so the mask must let it through to the list.
    // The row has to move up by more than half of the 200.
    driver->Drag(before, before - Vec2{0, 200});
    EXPECT_LT(CenterOf("Ingredient1").y, before.y - 100);
}

TEST_F(Workbench, TooFewPointsBringTheOfferOfARefill)
{
    save.m_RamenCreatePointSaveData.m_RamenCreatePoint = 0;
    Enter();
    Fill(1, s_Egg, s_Leek);
    Tap("m_CreateButton");
    // With 0 points nothing may be created, and the offer of a refill comes instead. Accepting it
    // fills the points to their maximum, and the same button then works without the bench being
    // filled again.
    EXPECT_TRUE(Shown("m_ResultObject").empty());
    Tap("RewardView/m_YesButton");
    ASSERT_TRUE(driver->WaitUntil([this] { return !Shown("m_FullRecoverAnimator").empty(); }, 5));
    EXPECT_EQ(CreatePoints(), shop().parameter.m_maxRamenCP);

    Tap("m_CreateButton");
    EXPECT_FALSE(Shown("m_ResultObject").empty());
}

TEST_F(Workbench, TheHintSheetEndsWithItsPriceList)
{
    Enter();
    Tap("m_HintButton");
    ASSERT_TRUE(WaitForDialog(ModalIndex::RamenHint));
    RamenHintViewData sheet = shop().createRamenManager.CreateRamneHintViewData({});
    // Two prices on a sheet without any hints must still give two slots, one for each price.
    sheet.m_RamenHintData.m_NeedPoint = {5, 10};
    Shown("RamenHintView").at(0)->As<RamenHintView>().Set(sheet, 0);
    EXPECT_EQ(Shown("HintSlot").size(), 2u);
}
}
}
