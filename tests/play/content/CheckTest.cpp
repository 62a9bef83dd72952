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
void Spoil(const std::string& path, std::string_view from, std::string_view to)
{
    std::string text;
    std::getline(std::ifstream(path), text, '\0');
    std::ofstream(path) << text.replace(text.find(from), from.size(), to);
}

// The built assets, with the texts and the templates copied so that they can be spoilt.
std::string BorrowAssets(const Engine::ScratchFolder& folder)
{
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(Engine::SystemFolders::Assets("brothwynne")))
    {
        const fs::path name = entry.path().filename();
        if (name == "text" || name == "views")
            fs::copy(entry, folder.Path() / name, fs::copy_options::recursive);
        else
            fs::create_symlink(entry, folder.Path() / name);
    }
    return folder.Path();
}
}

TEST(ContentCheck, NamesEachPlantedFaultWithItsFileAndRecord)
{
    const Engine::ScratchFolder folder;
    const std::string assets = BorrowAssets(folder);
    MasterData master = MasterData::Load(assets);

    FindById(master.m_FoodDataList, 30)->m_NeedFoodList[0] = {30, 2};
    FindById(master.m_FacilityDataList, 2)->m_NeedId = -1;
    FindById(master.m_StoryTriggerDataList, 120)->m_NeedSatisfaction = 9999;
    FindById(master.m_RamenHintDataList, 3)->m_NeedPoint = {5, -1, 5};
    FindById(master.m_BaseRamenDataList, 2)->m_ImageName = "GRAVY";
    FindById(master.m_DeliveryDataList, 4)->m_OrderText = "STR_NOTHING";
    Spoil(assets + "/text/ko/UI.json", "\"Lv.{0}\"", "\"Lv.\U0001F35C\"");
    Spoil(assets + "/views/game/HintView.xml", "<image id=", "<image src=\"Ui/Nothing\" id=");

    const Report report = CheckContent(master, {.assets = assets, .data = assets});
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
}
