/*
 * Opens the recipe book and checks its list, its detail page and the ways between them. The list
 * shows many foods with few cells, so the central check compares the cells in the window with the
 * entries that belong there, after drags, jumps, a filter and a reopening. Other tests cover the
 * celebration of a full book, when cooking is allowed, progress while the book is open, and texts
 * in six languages.
 */
#include "engine/ui/ScrollView.h"
#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
struct RecipeBook : ShopTest
{
    // Gives the save every food, fully levelled and with its recipe. This has to happen before
    // Open, which starts the game from that save.
    void OpenWithEveryFood()
    {
        for (const FoodMasterData& food : MasterData::Load(assets).m_FoodDataList)
        {
            save.m_FoodSaveDataList.push_back(FoodSaveData::From(food.m_Id, FoodSaveData::totalLevelUpCount));
            save.m_FoodSaveDataList.back().m_HasRecipe = true;
        }
        Open();
    }

    void TapFor(std::string_view name, Pendral::Index dialog)
    {
        driver->Wait(0.2f);
        driver->Tap(name);
        ASSERT_TRUE(WaitForDialog(dialog)) << name;
    }

    // Looked up anew at each use, so it also holds after the book was closed and opened again. The
    // list must be showing, or at(0) throws.
    ScrollView& List() { return Shown("RecipeView/m_ScrollRect").at(0)->As<ScrollView>(); }

    // Every entry whose place is in the window has its own cell there.
    void ExpectWindowFilled()
    {
        const std::vector<RecipeViewData> entries = shop().recipeManager.CreateViewDataList();
        const float rowHeight = List().Content().Size().y / static_cast<float>(entries.size());
        for (std::size_t index = 0; index < entries.size(); ++index)
        {
            const float top = rowHeight * static_cast<float>(index);
            // Rows wholly outside the window need no cell. With rows of 300, a window of 1000 and
            // an offset of 450, row 0 ends at 300 and is skipped, rows 1 to 4 are checked, and row
            // 5 starts at 1500, past the lower edge at 1450.
            if (top + rowHeight <= List().Offset() || top >= List().Offset() + List().GetNode().Size().y)
                continue;
            // Cells go by the name of the food they carry, so one that was reused without being
            // filled again is not found.
            const Node* const cell = List().Content().Find(entries[index].m_MasterData.m_Name);
            ASSERT_TRUE(cell) << "entry " << index;
            EXPECT_EQ(cell->position.y, top);
        }
    }
};
}

TEST_F(RecipeBook, AFewCellsCarryEveryFoodAndThePlaceIsKept)
{
    // Marks the celebration as already seen. Otherwise the full book would open with that dialog
    // instead of the list.
    save.m_FoodComplete = true;
    OpenWithEveryFood();
    TapFor("m_RecipeButton", ModalIndex::Recipe);
    // The position runs from 1 at the top to 0 at the bottom, and a drag may pull it past the end,
    // hence the check for 0 or less below. The window is checked after each drag, since that is
    // when cells change hands.
    for (int drag = 0; drag < 30 && List().VerticalNormalizedPosition() > 0; ++drag)
    {
        driver->Drag({540, 1600}, {540, 900});
        ExpectWindowFilled();
    }
    EXPECT_LE(List().VerticalNormalizedPosition(), 0);
    EXPECT_LT(List().Content().Children().size(), 10u);

    List().SetVerticalNormalizedPosition(0.5f);
    ExpectWindowFilled();
    TapFor("RecipeView/m_CloseButton", -1);
    TapFor("m_RecipeButton", ModalIndex::Recipe);
    EXPECT_NEAR(List().VerticalNormalizedPosition(), 0.5f, 0.001f);
    ExpectWindowFilled();

    driver->Tap("RecipeView/Rice");
    // A filter starts its shorter list from the top, whatever the place was before.
    EXPECT_EQ(List().Offset(), 0);
    driver->Tap("RecipeView/All");
    ExpectWindowFilled();
}

TEST_F(RecipeBook, CompletionIsCelebratedOnceAndThenOnRequest)
{
    OpenWithEveryFood();
    TapFor("m_RecipeButton", ModalIndex::RecipeComplete);
    TapFor("RecipeCompleteView/m_CloseButton", ModalIndex::Recipe);

    // Launched again from its save, the game must remember the celebration and open the list
    // directly. The button in the book still brings it up.
    driver->Quit();
    Launch();
    WaitForShop();
    TapFor("m_RecipeButton", ModalIndex::Recipe);
    driver->Wait(1);
    TapFor("m_Complete", ModalIndex::RecipeComplete);
}

TEST_F(RecipeBook, ALockedFoodLeadsToTheFoodItNeeds)
{
    Open();
    TapFor("m_RecipeButton", ModalIndex::Recipe);
    EXPECT_THAT(Shown("m_Complete"), testing::IsEmpty());
    // The locked food names the one it needs, and a tap there opens that food's page and takes
    // away its mark as new.
    TapFor("m_NeedFood/Food 1", ModalIndex::RecipeDetail);
    EXPECT_EQ(shop().recipeDetailRepository.Get().m_Id, 1);
    EXPECT_THAT(Shown("STR_FOOD_1/m_NewIcon"), testing::IsEmpty());
}

TEST_F(RecipeBook, CookingNeedsRoomAndEitherTheMeansOrAFever)
{
    Open();
    TapFor("m_RecipeButton", ModalIndex::Recipe);
    TapFor("m_MakeButton", ModalIndex::RecipeDetail);
    auto& page = Shown("RecipeDetailView").at(0)->As<RecipeDetailView>();
    const auto canCook = [&](int coin, int stamina, bool hasRoom, bool isFever) {
        page.SetEnterButtonInteracable({.m_Coin = coin}, hasRoom, {.m_Cost = 60, .m_Stamina = 2}, stamina, isFever);
        return Shown("m_EnterButton").at(0)->As<ButtonBase>().IsInteractable();
    };
    // Coins of 60 and stamina of 2 are just enough, and one less of either is not. A fever does
    // without both, but not without room in the stock.
    EXPECT_TRUE(canCook(60, 2, true, false));
    EXPECT_FALSE(canCook(59, 2, true, false));
    EXPECT_FALSE(canCook(60, 1, true, false));
    EXPECT_TRUE(canCook(0, 0, true, true));
    EXPECT_FALSE(canCook(60, 2, false, true));
}

TEST_F(RecipeBook, EveryNameAndDescriptionFitsInEveryLanguage)
{
    Open();
    const auto expectFit = [&](const char* name, const char* table, const auto& records, auto key) {
        // One label measures the texts of all records without being set to them. The pointer to
        // member picks the column, so names and explanations share this check.
        Label& label = Shown(name).at(0)->As<Label>();
        for (const auto& record : records)
        {
            const std::string text = shop().base.localize.GetEntry(table, record.*key);
            EXPECT_TRUE(label.Fits(text)) << name << ": " << text;
        }
    };
    const MasterData& master = shop().master;
    for (const char* locale : {"en", "ja", "ko", "zh-CN", "zh-TW", "id"})
    {
        shop().base.fontManager.ChangeLanguage(locale).Forget();
        TapFor("m_FacilityButton", ModalIndex::Facility);
        expectFit("m_NameText", "Facility", master.m_FacilityDataList, &FacilityData::m_Name);
        expectFit("m_ExplainText", "Facility", master.m_FacilityDataList, &FacilityData::m_Explain);
        TapFor("FacilityListView/m_CloseButton", -1);
        TapFor("m_RecipeButton", ModalIndex::Recipe);
        TapFor("m_MakeButton", ModalIndex::RecipeDetail);
        expectFit("RecipeView/m_FoodName", "Food", master.m_FoodDataList, &FoodMasterData::m_NameKey);
        expectFit("m_Explain", "Food", master.m_FoodDataList, &FoodMasterData::m_ExplainKey);
        TapFor("RecipeDetailView/m_CloseButton", ModalIndex::Recipe);
        TapFor("RecipeView/m_CloseButton", -1);
    }
}

TEST_F(RecipeBook, ABatchThatIsDoneWhileItIsOpenCountsOnItsCell)
{
    Open();
    TapFor("m_RecipeButton", ModalIndex::Recipe);
    const auto progress = [this] { return Shown("STR_FOOD_1/m_Exp").at(0)->As<Label>().Text(); };
    ASSERT_EQ(progress(), "0/2");
    // Started directly and not by a tap, so the list stays open and its cell has to follow the
    // finished batch by itself.
    shop().foodEventHandler.Cook(*shop().foodRepository.Get(1));
    EXPECT_TRUE(driver->WaitUntil([&] { return progress() == "1/2"; }, 60));
}
}
