/*
 * Drives the game's save code through a running shop and compares what is on disk with what the
 * game holds, for good saves and for unreadable ones. The fixture decrypts the save with the key
 * and IV from the game's settings, collects the files that were set aside and can make one chosen
 * file call of a save fail. A shop that is still loading or in its tutorial leaves the main save
 * alone, so most tests wait for loading to end and clear the tutorial flag before they save.
 * Launches within a test share one folder, so each finds what the one before has left.
 */
#include "play/ShopTest.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace Kettlemoor
{
namespace
{
using namespace testing;
namespace Files = Engine::Files;

struct Saves : ShopTest
{
    const Settings settings = Settings::Load(assets);
    const Crypt crypt{settings.saveKey, settings.saveIv};
    const std::string path = folder.Path("SaveData.dat");
    const std::string facilityPath = folder.Path("FacilityData.dat");

    // Reads the file afresh at each call, so calls before and after a save show both states.
    SaveData OnDisk() const { return SaveText::ReadSaveData(crypt.Decrypt(Files::Read(path))); }

    // The contents of those that have been set aside.
    std::vector<std::string> Unreadable() const
    {
        std::vector<std::string> contents;
        for (const std::string& file : Files::List(folder.Path(), ""))
        {
            // Compared as whole paths, so this relies on List returning names that begin with the
            // folder's path.
            if (file.starts_with(path + ".unreadable-"))
                contents.push_back(Files::Read(file));
        }
        return contents;
    }

    void WaitForLoad()
    {
        ASSERT_TRUE(driver->WaitUntil([this] { return shop().loadChecker.IsLoadEnd(); }, 5));
    }

    void SaveAfterTutorial()
    {
        shop().tutorialChecker.isTutorial = false;
        shop().saveDataManager.Save();
    }

    // True if the save got as far as that call.
    bool SaveFailingCall(int failing)
    {
        // The count starts at 0 with each new injector: failing = 2 lets two calls through, gives
        // EIO to the third and lets later ones pass. The injector stays installed after the
        // return. Only std::system_error counts as the failure; anything else that is thrown ends
        // the test.
        Files::SetFaultInjector([failing, at = 0](std::string_view) mutable { return at++ == failing ? EIO : 0; });
        try
        {
            shop().saveDataManager.Save();
            return false;
        }
        catch (const std::system_error&)
        {
            return true;
        }
    }
};

TEST_F(Saves, ABusyShopComesBackAsItWasLeft)
{
    save.m_SaveTime = "20260101100000";
    // Not Sunday, when every load resets the hints.
    save.m_TimeZoneData.m_TimeZone = TimeZone::Monday;
    Open();
    shop().foodEventHandler.Cook(shop().master.m_FoodDataList.front());
    driver->Wait(15);
    // Begun a second before quitting, so that food is still reserved in the save. The assertion
    // below insists on it, since two empty lists would match without proving anything.
    shop().foodEventHandler.Cook(shop().master.m_FoodDataList.front());
    driver->Wait(1);
    driver->Quit();
    const SaveData left = OnDisk();
    ASSERT_THAT(left.m_ReservedFoodData.m_foodList, Not(IsEmpty()));

    // Loading by hand, so that no frame moves anything on.
    driver->Start();
    ASSERT_EQ(shop().saveDataManager.Load(), LoadResult::Ready);
    SaveData back = shop().saveDataManager.Gather();
    // Loading counts itself: with 3 on disk, 4 is expected here. The decrement then takes the
    // count back to 3, so that the comparison below does not report it.
    EXPECT_EQ(back.m_ReviewData.m_LoadCount--, left.m_ReviewData.m_LoadCount + 1);
    using Json = nlohmann::ordered_json;
    // The diff is a JSON patch, empty when both are equal; otherwise the failure message names
    // each path that differs.
    EXPECT_EQ(Json::diff(Json::parse(SaveText::Write(left)), Json::parse(SaveText::Write(back))).dump(), "[]");
}

TEST_F(Saves, OpensslReadsASave)
{
    Open();
    shop().saveDataManager.Save();
    const auto hex = [](std::string_view text) {
        std::string digits;
        for (const char letter : text)
            digits += fmt::format("{:02x}", letter);
        return digits;
    };
    // With -a and -A openssl expects Base64 on a single line, and with -K and -iv it takes key and
    // IV as hex digits instead of deriving them from a password.
    const std::string command = fmt::format("openssl enc -d -aes-256-cbc -a -A -K {} -iv {} -in '{}' -out '{}'",
                                            hex(settings.saveKey), hex(settings.saveIv), path, folder.Path("plain"));
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Files::Read(folder.Path("plain")), SaveText::Write(shop().saveDataManager.Gather()));
}

TEST_F(Saves, WhicheverCallFailsTheOldSaveOrTheNewOneIsThere)
{
    Open();
    int failing = 0;
    for (bool hasFailed = true; hasFailed; ++failing)
    {
        const int old = OnDisk().m_PlayerData.m_Coin;
        shop().player.AddCoin(1);
        hasFailed = SaveFailingCall(failing);
        // With 10 coins on disk and 11 in the game, a failed save may leave either. In the last
        // round nothing fails, and -1 takes the place of the old value, so that only 11 passes.
        EXPECT_THAT(OnDisk().m_PlayerData.m_Coin, AnyOf(shop().player.GetHaveCoin(), hasFailed ? old : -1));
    }
    // The last round, which succeeds, is counted too, so this asks for at least five failed calls.
    EXPECT_GT(failing, 5) << "the faults were not injected";
}

TEST_F(Saves, NothingIsWrittenBeforeLoadingHasEnded)
{
    Launch(SaveText::Write(save));
    const std::string before = Files::Read(path);
    // Cleared so that the tutorial cannot be what holds the save back; only the unfinished loading
    // is left as a reason.
    shop().tutorialChecker.isTutorial = false;
    driver->Quit();
    EXPECT_EQ(Files::Read(path), before);
}

TEST_F(Saves, AnUnreadableSaveStartsANewGameAndIsSetAsideByTheFirstSave)
{
    // Only the last of the contents below uses this. It decrypts and parses like a good save, and
    // is refused for its level.
    save.m_PlayerData.m_Level = 100;
    const std::vector<std::string> files{
        "", "not Base64!", "AAAA", crypt.Encrypt(""), crypt.Encrypt("not JSON"), crypt.Encrypt(SaveText::Write(save))};
    for (const std::string& content : files)
    {
        SCOPED_TRACE(content.substr(0, 40));
        folder.Write("SaveData.dat", content);
        Launch();
        WaitForLoad();
        EXPECT_TRUE(shop().tutorialChecker.isTutorial);
        shop().saveDataManager.Save();
        EXPECT_EQ(Files::Read(path), content);
        EXPECT_FALSE(Files::Exists(facilityPath));

        // The first save sets the unreadable file aside. The second finds a good save, which must
        // not be set aside as well: the list at the end would then hold more than the given
        // contents.
        SaveAfterTutorial();
        SaveAfterTutorial();
        EXPECT_EQ(OnDisk().m_PlayerData.m_Level, 1);
    }
    EXPECT_THAT(Unreadable(), UnorderedElementsAreArray(files));
}

TEST_F(Saves, WhicheverCallFailsAnUnreadableSaveIsKept)
{
    for (int failing = 0; failing < 5; ++failing)
    {
        Files::SetFaultInjector({});
        const std::string content = fmt::format("garbled {}!", failing);
        folder.Write("SaveData.dat", content);
        Launch();
        WaitForLoad();
        shop().tutorialChecker.isTutorial = false;
        EXPECT_TRUE(SaveFailingCall(failing));
        // The injector is past its chosen call by now, so this save can finish what the failed one
        // began. The content must then be set aside exactly once, neither lost nor doubled.
        shop().saveDataManager.Save();
        EXPECT_THAT(Unreadable(), Contains(content).Times(1));
    }
}

TEST_F(Saves, AFailedHandOverStartsTheSceneAgainAsANewGame)
{
    save.m_PlayerData = {4321, 2, 500};
    Launch(SaveText::Write(save));
    const std::string before = Files::Read(path);
    Owner saboteur;
    // Thrown while the save is being handed to the shop, when parts of it may already have taken
    // over their values. None of the 4321 coins may survive into the new game.
    shop().customerManager.onLoad().Subscribe(saboteur, [] { throw std::runtime_error("half way through"); });

    // The driver reports the error that the game logs.
    EXPECT_THROW(driver->Wait(2), std::runtime_error);
    WaitForLoad();
    EXPECT_TRUE(shop().tutorialChecker.isTutorial);
    EXPECT_EQ(shop().player.playerData(), PlayerData{shop().parameter.m_DefaultCoin});
    EXPECT_EQ(Files::Read(path), before);

    SaveAfterTutorial();
    EXPECT_THAT(Unreadable(), ElementsAre(before));
}

TEST_F(Saves, TheTutorialKeepsOnlyItsFacilities)
{
    const auto hasTables = [this] { return shop().facility.GetEnable(FacilityEffect::CustomerSeat, 2); };
    Launch();
    WaitForShop();
    EXPECT_EQ(driver->Dialog(), static_cast<int>(ModalIndex::Tutorial));
    shop().facility.Enable(FacilityEffect::CustomerSeat, 2);
    shop().player.AddCoin(5);
    driver->Quit();
    EXPECT_FALSE(Files::Exists(path));

    driver->Start();
    WaitForLoad();
    EXPECT_TRUE(shop().tutorialChecker.isTutorial);
    EXPECT_TRUE(hasTables());
    EXPECT_EQ(shop().player.playerData().m_TotalCoin, 0);

    // With a real save it is no longer read.
    Open();
    EXPECT_FALSE(hasTables());

    // Without the main save the facility file counts again, so this launch does read the garbled
    // text and has to cope with it.
    std::remove(path.c_str());
    folder.Write("FacilityData.dat", "garbled!");
    Launch();
    WaitForLoad();
    EXPECT_FALSE(hasTables());
}
}
}
