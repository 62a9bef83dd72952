/*
 * Lets the bot play from a given save and checks its diary or the error it throws. Play starts its
 * own driver at 3 frames a second and without ShopTest's application options, then runs the bot to
 * its end, so a test calls neither Open nor Launch.
 */
#include "drive/bot/Bot.h"

#include "play/ShopTest.h"

#include <sstream>

namespace Kettlemoor
{
namespace
{
using testing::HasSubstr;

// A whole game is too long for the sanitizers, and is played in the release build.
class BotTest : public ShopTest
{
protected:
    void Play(std::string json, Drive::Bot::Options options = {})
    {
        driver.emplace(Drive::Options{
            .folders = {assets, folder.Path(), folder.Path("cache")}, .save = std::move(json), .fps = 3});
        Drive::Bot(*driver, std::move(options), diary).Play();
    }

    std::ostringstream diary;
};

TEST_F(BotTest, TheLateSaveIsOneEpisodeFromTheEnding)
{
    Play(Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/saves/late.json"));
    // The trailing $ makes the ending the diary's last entry, straight after the line of story
    // 120.
    EXPECT_THAT(diary.str(), testing::ContainsRegex("story +120 .*\nending after 0\\.[0-2] hours\n$"));
    EXPECT_EQ(driver->Runtime().SceneName(), "Title");
}

TEST_F(BotTest, AMissedPaceFailsWhenItIsDemanded)
{
    const std::string late = Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/saves/late.json");
    EXPECT_THAT([&] { Play(late, {.demandsPace = true}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("the pace was missed")));
    // From the late save the ending comes within the first hour, which is too early for the pace.
    // The diary notes that even though the bot throws.
    EXPECT_THAT(diary.str(), HasSubstr("pace missed: the ending came at 00:"));
}

TEST_F(BotTest, AShopWithNoSeatsIsAStall)
{
    // Clears the flag of the seats and leaves that of other facilities as it was.
    for (FacilityData& facility : save.m_FacilityDataList)
        facility.m_Enable &= facility.m_Effect != FacilityEffect::CustomerSeat;
    // Or the counter, which is free, would be bought back.
    save.m_PlayerData.m_Coin = 0;
    save.m_DeliverySaveData.m_CustomerDataList = {{21, 99}, {22, 99}, {23, 99}, {24, 99}};
    EXPECT_THAT([&] { Play(SaveText::Write(save)); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("stalled: nobody has paid")));
}
}
}
