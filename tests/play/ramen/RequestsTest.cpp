/*
 * Checks the request dialogs around the makeover button: a receipt with nothing behind it, the
 * empty list, and the room for texts. The first two go through the running shop, while the last
 * builds the views itself, fills them from the game's data and walks their nodes for labels that
 * overflow.
 */
#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
using Requests = ShopTest;

// Walks down from the node and checks each label on the way. An inactive child is passed over with
// all that is below it, since its text is not on screen.
void ExpectToFit(const Node& node)
{
    if (auto* const label = node.FindComponent<Label>())
        EXPECT_FALSE(label->Overflows()) << node.Path() << ": " << label->Text();
    for (const auto& child : node.Children())
        if (child->IsActive())
            ExpectToFit(*child);
}

void ExpectToFit(std::initializer_list<const ViewBase*> views)
{
    for (const ViewBase* view : views)
        ExpectToFit(view->GetNode());
}

TEST_F(Requests, AReceiptWithoutARequestEndsItsTalkAndAnnouncesNothing)
{
    Open();
    // No request answers to 999, so the receipt has nothing to show. It must close by itself, end
    // the talk that led to it and leave nothing marked as new, or the player would be stuck in a
    // story that cannot go on.
    shop().storyRepository.SetPlayingTalkData(1, 1010, 0, 999);
    shop().requestRamenManager.SetStoryRequestRamenData(1010, 999);
    shop().common.modalChanger.Push(ModalIndex::RequestRamenReceipt);
    driver->Wait(1);

    EXPECT_EQ(driver->Dialog(), -1);
    EXPECT_TRUE(driver->TapPoint("m_MakeoverButton"));
    EXPECT_EQ(shop().storyRepository.storyPlayingData().m_TalkId, 0);
    EXPECT_FALSE(shop().requestRamenManager.CheckNew());
    EXPECT_FALSE(shop().ramenHelpChecker.informationRequestRamenData);
}

TEST_F(Requests, TheEmptyListSaysWhetherMoreAreToCome)
{
    Open();
    // The first round sees the list with requests still to come, the second with all of them done.
    // In each round exactly one of the two messages may show.
    for (const bool isAllDone : {false, true})
    {
        driver->Tap("m_MakeoverButton");
        ASSERT_TRUE(WaitForDialog(ModalIndex::RequestRamen));
        EXPECT_EQ(Shown("m_NoDataText").empty(), isAllDone);
        EXPECT_NE(Shown("m_RamenRequestComplete").empty(), isAllDone);
        driver->Press(Engine::Key::Back);
        driver->Wait(1);

        // Marks every request as done for the next round. After the second round it changes
        // nothing that is still looked at.
        for (const RequestRamenData& request : shop().master.m_RequestRamenDataList)
            shop().requestRamenManager.GetSaveData(request.m_Id) = {request.m_Id, true, true, false};
    }
}

TEST_F(Requests, EveryTextFitsInEveryLanguage)
{
    Open();
    Engine::Runtime& runtime = driver->Runtime();
    const auto make = [&](const char* address) -> Node& {
        // The views are placed straight into the scene and not opened as dialogs, so all seven can
        // be filled and measured side by side.
        return runtime.templates.Instantiate(address, runtime.stage.SceneLayer());
    };
    auto& receipt = make("RequestRamenReceiptView").Add<RequestRamenReceiptView>();
    auto& bench = make("CreateRamenView").Add<CreateRamenView>();
    auto& hints = make("RamenHintView").Add<RamenHintView>();
    auto& recipe = make("RequestRamenCreatedView").Add<RequestRamenCreatedView>();
    auto& help = make("RamenHelpView").Add<RamenHelpView>();
    auto& bases = make("BaseRamenRecipeView").Add<BaseRamenRecipeView>();
    auto& ingredients = make("IngredientView").Add<IngredientView>();

    CreateRamenManager& workbench = shop().createRamenManager;
    // Every food is enabled and every ingredient opened, so the lists are built with nothing
    // locked.
    std::vector<RecipeViewData> book;
    for (const FoodMasterData& food : shop().master.m_FoodDataList)
        book.push_back({.m_MasterData = food, .m_Enable = true});
    for (const IngredientData& ingredient : shop().master.m_IngredientDataList)
        shop().ingredientRepository.Open(ingredient.m_Id);
    // These three do not depend on a request and are filled only once, before the first language.
    // Their labels have to follow each change by themselves.
    help.Set(RamenHelpType::NORMAL);
    bases.Set(workbench.CreateBaseRamenViewDataList(book));
    ingredients.Set(workbench.CreateIngredientViewDataList(book));

    for (const char* locale : {"en", "ja", "ko", "zh-CN", "zh-TW", "id"})
    {
        const Task<> change = shop().base.fontManager.ChangeLanguage(locale);
        // The texts are measured only after the change is complete, because both the words and the
        // font decide whether they fit.
        ASSERT_TRUE(driver->WaitUntil([&] { return change.IsDone(); }, 5));
        for (const RequestRamenData& request : shop().master.m_RequestRamenDataList)
        {
            // The workbench must hold the request first, since the data for the bench, the hints
            // and the recipe are taken from it.
            workbench.SetRequestRamenData(request);
            receipt.Set(request, true, "", "");
            receipt.SetReceiptView();
            bench.Set(workbench.GetCreateRamenData(), {}, request);
            hints.Set(workbench.CreateRamneHintViewData({0, 1, 2, 3, 4}), 0);
            recipe.Set(workbench.CreateRequesRamenCreatedViewData());
            ExpectToFit({&receipt, &bench, &hints, &recipe});
        }
        ExpectToFit({&help, &bases, &ingredients});
    }
}
}
}
