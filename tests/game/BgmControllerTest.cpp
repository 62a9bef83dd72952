/*
 * Feeds a music controller with the end of loading, a fever, an ending and the music switch, and
 * compares what it then asks of the audio player. Each request is noted as a track and its fade in
 * one list, so a test checks the order, the choice and the fade together.
 */
#include "game/BgmController.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Story.h"
#include "foundation/contracts/Title.h"
#include "foundation/save/LoadChecker.h"
#include "mocks/framework/MockAudioPlayer.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
using namespace testing;

struct Music : Test
{
    struct Player : Pendral::MockAudioPlayer
    {
        Task<> PlayBGM(std::string_view name, int fade) override
        {
            heard.push_back(std::string(name) + " " + std::to_string(fade));
            co_return;
        }

        // A stop goes into the same list under a name of its own, so its place among the tracks
        // shows.
        Task<> StopBGM(int fade) override { return PlayBGM("silence", fade); }

        std::vector<std::string> heard;
    } player;

    struct Fever : IFeverChecker
    {
        ReadOnlyReactiveProperty<FeverState>& onEnable() override { return state; }
        ReactiveProperty<FeverState> state;
    } fever;

    struct Ending : IEnding
    {
        ReadOnlyReactiveProperty<bool>& onEnable() override { return isOpen; }
        ReactiveProperty<bool> isOpen;
    } ending;

    struct Setting : ISetting
    {
        Observable<bool>& changeBgmEnable() override { return musicSwitch; }
        Subject<bool> musicSwitch;
    } setting;

    LoadChecker load;
    BgmController bgm{load, fever, ending, setting, player};
};

TEST_F(Music, TheMainThemeStartsOnceAfterLoading)
{
    bgm.Tick();
    EXPECT_THAT(player.heard, IsEmpty());
    load.SetLoadEnd();
    bgm.Tick();
    bgm.Tick();
    EXPECT_THAT(player.heard, ElementsAre("Kettlemoor_BGM 500"));
}

TEST_F(Music, TheEndingOutlastsAFeverAndAFeverTheEnding)
{
    load.SetLoadEnd();
    fever.state.Set(FeverState::SuperFever);
    bgm.Tick();
    ending.isOpen.Set(true);
    ending.isOpen.Set(false);
    ending.isOpen.Set(true);
    // The fever ends behind the ending's music and adds no entry. When the ending closes there is
    // no fever to go back to, so the main theme follows.
    fever.state.Set(FeverState::Empty);
    bgm.Tick();
    ending.isOpen.Set(false);
    bgm.Tick();
    EXPECT_THAT(player.heard,
                ElementsAre("BGM_Fever 100", "BGM_Ending 100", "BGM_Fever 100", "BGM_Ending 100", "Kettlemoor_BGM 0"));
}

TEST_F(Music, TheSwitchRestartsWhatShouldBePlaying)
{
    setting.musicSwitch.Publish(false);
    setting.musicSwitch.Publish(true);
    fever.state.Set(FeverState::Fever);
    // The switch was not off in between, yet the music is stopped and started again, now with the
    // fever's track. Nothing here waits for a tick or for the end of loading.
    setting.musicSwitch.Publish(true);
    EXPECT_THAT(player.heard,
                ElementsAre("silence 1", "Kettlemoor_BGM 0", "BGM_Fever 100", "silence 1", "BGM_Fever 1"));
}
}
}
