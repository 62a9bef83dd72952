/*
 * Plants faults in the game's content and checks that CheckContent reports them. Each test works
 * on a scratch copy of the assets: records are changed in the loaded master data, and templates,
 * texts and sounds in the copied files. All faults are planted first and one report is searched
 * for them, so a breach has to be found among the others. A breach is worded as the rule that was
 * broken, so "it has a price" means that the record fails to have one.
 */
#include "drive/check/Check.h"

#include "engine/Runtime.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/platform/SystemFolders.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Drive
{
using namespace Kettlemoor;
using testing::HasSubstr;

namespace
{
// Replaces the first occurrence. If the text is not found, replace throws std::out_of_range, so a
// fault that no longer fits its file fails the test instead of planting nothing.
void Spoil(const std::string& path, std::string_view from, std::string_view to)
{
    std::string text;
    // Reads up to a zero character, which for a text file means all of it. This must be done
    // before the next line opens the same path for writing, as that empties the file.
    std::getline(std::ifstream(path), text, '\0');
    std::ofstream(path) << text.replace(text.find(from), from.size(), to);
}

// The built assets, with the texts, the templates and the sounds copied so that they can be spoilt.
std::string BorrowAssets(const Engine::ScratchFolder& folder)
{
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(Engine::SystemFolders::Assets("brothwynne")))
    {
        const fs::path name = entry.path().filename();
        // These three folders are written to by the tests. Through a link, such a change would
        // land in the built assets themselves.
        if (name == "text" || name == "views" || name == "audio")
            fs::copy(entry, folder.Path() / name, fs::copy_options::recursive);
        else
            fs::create_symlink(entry, folder.Path() / name);
    }
    return folder.Path();
}

struct ContentCheck : testing::Test
{
    // The order matters: the folder must exist before the assets are copied into it, and they
    // before the master data is loaded.
    const Engine::ScratchFolder folder;
    const std::string assets = BorrowAssets(folder);
    MasterData master = MasterData::Load(assets);
};
}

TEST_F(ContentCheck, NamesEachPlantedFaultWithItsFileAndRecord)
{
    // Food 30 now needs itself, so no new game can ever cook it.
    FindById(master.m_FoodDataList, 30)->m_NeedFoodList[0] = {30, 2};
    FindById(master.m_FacilityDataList, 2)->m_NeedId = -1;
    FindById(master.m_StoryTriggerDataList, 120)->m_NeedSatisfaction = 9999;
    FindById(master.m_RamenHintDataList, 3)->m_NeedPoint = {5, -1, 5};
    FindById(master.m_BaseRamenDataList, 2)->m_ImageName = "GRAVY";
    FindById(master.m_DeliveryDataList, 4)->m_OrderText = "STR_NOTHING";
    // One replacement breaks two rules: the placeholder {0} is gone, and the character in its
    // place is missing from the fonts.
    Spoil(assets + "/text/ko/UI.json", "\"Lv.{0}\"", "\"Lv.\U0001F35C\"");
    Spoil(assets + "/views/game/HintView.xml", "<image id=", "<image src=\"Ui/Nothing\" id=");

    const Report report = CheckContent(master, assets);
    for (const char* breach : {
             "master/FoodAsset.json, record 30: a new game can reach it",
             "master/FacilityAsset.json, record 2: it needs nothing, or an earlier level",
             "master/StoryTriggerAsset.json, record 120: a new game can reach it",
             "master/RamenHintAsset.json, record 3: it has a price",
             "master/BaseRamenAsset.json, record 2: it has a picture",
             "master/DeliveryAsset.json, record 4: the table Delivery has \"STR_NOTHING\"",
             "has the placeholders of the English",
             "text/ko/UI.json: the fonts hold U+1F35C",
             "views/game/HintView.xml:3",
         })
        EXPECT_THAT(report.Breaches(), testing::Contains(HasSubstr(breach)));
}

TEST_F(ContentCheck, HoldsTheTemplatesToTheMasterDataAndToWhatTheCodeAssumes)
{
    // One more seat than before makes the master data ask for 13, while the template still has its
    // 12.
    FindById(master.m_FacilityDataList, 6)->m_Int = 5;
    FindById(master.m_StoryTriggerDataList, 10)->m_BgId = 99;
    // Five ingredients, one more than there are slots.
    FindById(master.m_CreateRamenDataList, 2)->m_IngredientList = {6, 7, 8, 9, 10};
    const struct
    {
        const char *file, *from, *to, *breach;
    } faults[] = {
        {"customers/seats/ShopSeats", R"(at="470 835")", R"(at="300 1300")", "seat 1: its guest sits too far"},
        {"customers/seats/ShopSeats", R"(at="630 915")", R"(at="630 715")", "seat 2: its way leads from the street"},
        {"customers/seats/ShopSeats", R"("650 1130")", R"("520 1260")", "seat 3: its way points are evenly spaced"},
        {"customers/seats/ShopSeats", R"( order="1135")", "", "seat 4: each WayPoint has a drawing order"},
        {"customers/seats/seat", R"("FoodPoint")", R"("Spare")", "seat 5: it has three food points"},
        {"customers/seats/seat", R"("DishWashSprite")", R"("Spare")", "seat 5: it has a default pile"},
        {"customers/seats/seat", R"( active="false")", "", "seat 5: its pile starts hidden"},
        {"customers/PlayArea", R"("m_Customer")", R"("m_Customer" scale="2")", "has no offset, scale or rotation"},
        {"customers/DishWashView", R"( active="false")", "", "m_Wash starts hidden"},
        {"customers/guests/guest-bubble", R"( active="false")", "", "m_Payment starts hidden"},
        {"customers/guests/guest-bubble", R"( block="true")", "", "a tap on m_Order reaches the guest"},
        {"kitchen/FacilityObjectManager", R"("StaminaMax")", R"("AdSpan")", "record 18: something appears in the shop"},
        {"story/StoryListView", R"(number="22")", R"(number="99")", "record 22: it has an entry in the story list"},
        {"story/StoryStyles", R"( Story/Background07")", R"(")", "each of the seven weekdays"},
        {"game/TvView", " size=", R"( m_Sound="SE_Nothing" size=)", "there is a sound SE_Nothing"},
    };
    for (const auto& fault : faults)
        Spoil(fmt::format("{}/views/{}.xml", assets, fault.file), fault.from, fault.to);
    // The opposite of the TvView row: there a template names a sound that does not exist, here the
    // file of a sound in use is gone.
    std::filesystem::remove(assets + "/audio/SE/SE_Coin.ogg");

    const Report report = CheckContent(master, assets);
    // Contains allows further breaches, since one planted fault may break several rules.
    for (const auto& fault : faults)
        EXPECT_THAT(report.Breaches(), testing::Contains(HasSubstr(fault.breach)));
    for (const char* breach : {"one seat for each number from 1 to 13", "record 10: its background exists",
                               "record 2: its ingredients fit the 4 slots", "there is a sound SE_Coin"})
        EXPECT_THAT(report.Breaches(), testing::Contains(HasSubstr(breach)));
}
}
