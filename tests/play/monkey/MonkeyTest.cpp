/*
 * Tests the tools that play the game at random and watch it for faults. Faults are made on purpose
 * to see that each is reported in the expected words, and a clean comparison or a removed obstacle
 * shows that the report does not come for nothing. The last two tests cover the script a monkey
 * writes: played again it must give the same game, and after a failure it must fail in the same
 * way on its last line.
 */
#include "drive/monkey/Monkey.h"

#include "drive/Script.h"
#include "drive/monkey/Invariants.h"
#include "drive/monkey/MonkeyRun.h"
#include "engine/core/Log.h"
#include "play/ShopTest.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Kettlemoor
{
namespace
{
using testing::HasSubstr;

auto FailsWith(const std::string& words)
{
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(words));
}

using MonkeyTest = ShopTest;

TEST_F(MonkeyTest, EachInvariantCatchesItsFault)
{
    // Makes a fault of a reload: the game is saved, a changed copy of that save is put in, and the
    // game restarts from it. What comes back then differs from what was there by just that change.
    const auto saveAndThen = [this](auto change) {
        return [this, change] {
            driver->Step();
            shop().saveDataManager.Save();
            SaveData written = shop().saveDataManager.Gather();
            change(written);
            shop().base.saveFiles.Import(SaveText::Write(written));
            Drive::RunLine(*driver, "restart kill");
        };
    };
    // This and the faults below are calls, not values, because the table is built before any shop
    // is open.
    const auto food = [this] { return shop().master.m_FoodDataList.front(); };
    const auto loop = [this](const char* sound) { return [=, this] { shop().common.audioPlayer.Loop(sound); }; };

    const std::pair<const char*, std::function<void()>> faults[]{
        {"logged an error", [] { Engine::Log::Error("a fault made on purpose"); }},
        {"held without a guest", [&] { shop().seatManager.SelectSeat("nobody"); }},
        {"1 reserved, with 0 in stock", [&] { shop().customerFoodSelector.SetReservedFoodData({{food()}}); }},
        {"would be refused", [&] { shop().player.SetPlayerData({.m_Coin = -1}); }},
        {"cooking loops", loop(SoundNameKeys::seCook_limit5)},
        {"washing loops", loop(SoundNameKeys::seWash)},
        {"telephone loops", loop(SoundNameKeys::seCall)},
        {"BGM_Fever loops", [&] { shop().common.audioPlayer.PlayBGM(SoundNameKeys::bgmFever, 0).Forget(); }},
        {"a reload lost coins", saveAndThen([](SaveData& written) { --written.m_PlayerData.m_Coin; })},
    };
    for (const auto& [complaint, commit] : faults)
    {
        Open();
        // The watch has to begin before the fault is made, and each fault gets a freshly opened
        // game so that the one before cannot be reported instead.
        Drive::RunLine(*driver, "watch");
        driver->Step();
        commit();
        EXPECT_THAT([&] { driver->Wait(5); }, FailsWith(complaint));
    }
}

TEST_F(MonkeyTest, AReloadMayLoseNoPortionRecipeOrStory)
{
    const std::pair<const char*, void (*)(SaveData&)> gains[]{
        {"portions of food 1", [](SaveData& game) { game.m_FoodStockList = {{.m_FoodId = 1, .m_Count = 1}}; }},
        {"recipe of food 7", [](SaveData& game) { game.m_FoodSaveDataList = {{.m_FoodId = 7, .m_HasRecipe = true}}; }},
        {"customer 1's story", [](SaveData& game) { game.m_StoryTriggerSaveData.m_CustomerDataList = {{1, 0, 1010}}; }},
        {"talk 20", [](SaveData& game) { game.m_PlayingMainStorySaveData = {20}; }},
    };
    for (const auto& [complaint, gain] : gains)
    {
        SaveData richer = save;
        gain(richer);
        // Going from the richer game to the plain one is a loss and must be named. The other way
        // round is a gain and must pass.
        EXPECT_THAT([&] { Drive::AReloadLosesNothing(richer, save); }, FailsWith(complaint));
        EXPECT_NO_THROW(Drive::AReloadLosesNothing(save, richer));
    }
}

TEST_F(MonkeyTest, AMaskThatStaysUpBarsTheWayBack)
{
    driver.emplace(Drive::Options{.folders = {assets, folder.Path(), folder.Path("cache")}, .fps = 3});
    // The mask lies on the lasting layer, apart from the scene, and is large enough to cover the
    // screen, so it takes the taps that would lead back. Once it is destroyed the same check
    // passes, which shows that nothing else stood in the way.
    Node& mask = driver->Runtime().stage.LastingLayer().AddChild("Mask");
    mask.SetSize({4000, 4000});
    mask.blocksTaps = true;
    EXPECT_THAT([&] { Drive::TheShopCanBeGotBackTo(*driver); }, FailsWith("cannot be got back to"));

    mask.Destroy();
    EXPECT_NO_THROW(Drive::TheShopCanBeGotBackTo(*driver));
}

TEST_F(MonkeyTest, ItsScriptGivesTheSameGameWithNobodyLooking)
{
    Open();
    std::stringstream script;
    Drive::Monkey monkey(*driver, 7, script);
    for (int step = 0; step < 100; ++step)
        monkey.Step();
    const auto played = driver->State();

    driver.reset();
    // The second game must start as the first did, so the preferences the first one left are
    // removed.
    std::filesystem::remove(folder.Path("preferences.json"));
    Open();
    std::string first;
    // Taking off the first line leaves the watch out of the replay. The same state at the end
    // shows that watching does not change the game.
    std::getline(script, first);
    ASSERT_EQ(first, "watch");
    Drive::RunScript(*driver, script, "replay");
    EXPECT_EQ(driver->State(), played);
}

TEST_F(MonkeyTest, AFailurePrintsAScriptThatFailsAlikeOnItsLastLine)
{
    // No such guest exists, so the run is bound to fail long before its 5000 steps.
    save.m_SeatDataList.front().m_CustomerId = "nobody";
    const Drive::Options options{
        .folders = {assets, folder.Path()}, .save = SaveText::Write(save), .seed = 5, .fps = 7};
    std::ostringstream out;
    EXPECT_THAT([&] { Drive::RunMonkey(options, 5000, out); }, FailsWith("seed 5, step"));

    const std::string script = out.str();
    Engine::Files::Replace(folder.Path("replay.drive"), script);
    const std::string replay =
        fmt::format("'{}/tests/play/run' '{}/../brothwynne-drive' '{}' 2>'{}'", BROTHWYNNE_SOURCE_DIR, assets,
                    folder.Path("replay.drive"), folder.Path("log"));
    EXPECT_NE(std::system(replay.c_str()), 0);
    // Each line ends in a newline, so their count is the number of the last line, and the replay
    // must report the fault there.
    EXPECT_THAT(Engine::Files::Read(folder.Path("log")),
                HasSubstr(fmt::format(":{}: seat 1 is held without a guest", std::ranges::count(script, '\n'))));

    // The size of the literal counts its closing zero, so 6 + 1 steps over "--save " with its
    // space and lands on the path. What lies between there and "/start.json" is the folder the run
    // kept for its script, removed here.
    const std::size_t kept = script.find("--save ") + std::size("--save");
    std::filesystem::remove_all(script.substr(kept, script.find("/start.json") - kept));
}
}
}
