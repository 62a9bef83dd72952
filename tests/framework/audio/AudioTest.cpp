/*
 * Plays music, effects and voices and compares what the mixer really sounds with what was asked
 * for. Most tests run in the full scene, where requests overlap, fade over several frames and
 * sometimes outlive the scene; the last one uses mock audio objects and counts. Requests take
 * effect over later frames, so a test has to step before it listens.
 */
#include "framework/SceneFixture.h"
#include "mocks/framework/MockAudioObject.h"
#include "mocks/framework/MockAudioRepository.h"

namespace Pendral
{
namespace
{
using namespace testing;

struct Audio : SceneFixture
{
    // Fetched from the current scene at every call, since a reload replaces the scope that owns
    // the player.
    IAudioPlayer& player() { return common().audioPlayer; }
    std::vector<std::string> Heard() const { return runtime.mixer.Playing(); }
    float VolumeOf(std::string_view name) { return Get<AudioObject>(name).volume(); }

    void StartMusic(std::string_view name)
    {
        player().PlayBGM(name, 0).Forget();
        Step(3);
    }
};

TEST_F(Audio, MusicFadesOutBeforeTheLatestRequestStarts)
{
    // The fade follows half a cosine: (1 + cos(45°)) / 2 = 0.854 after a quarter of the second,
    // 0.5 at half. The request for the evening piece finishes at once, as it just replaces the
    // waiting night piece. The fade then carries on across the reload, and the night piece is not
    // heard.
    StartMusic("BGM_noon");
    player().PlayBGM("BGM_night", 1000).Forget();
    for (const float volume : {0.854f, 0.5f, 0.146f})
    {
        runtime.Frame(0.25f);
        EXPECT_NEAR(VolumeOf("BGM_noon"), volume, 0.001f);
    }
    EXPECT_TRUE(player().PlayBGM("BGM_evening", 0).IsDone());
    EXPECT_THAT(Heard(), ElementsAre("BGM_noon"));

    Reload();
    Wait(0.5f);
    EXPECT_THAT(Heard(), ElementsAre("BGM_evening"));
    EXPECT_EQ(VolumeOf("BGM_evening"), 1);
}

TEST_F(Audio, ACrossFadeOverlapsTwoPiecesAndASecondCutsItShort)
{
    StartMusic("BGM_noon");
    player().CrossFadeBGM("BGM_night", 1000).Forget();
    Wait(0.5f);
    // The tolerance allows for the fade moving in whole frames.
    EXPECT_NEAR(VolumeOf("BGM_noon"), 0.5f, 0.06f);
    EXPECT_NEAR(VolumeOf("BGM_night"), 0.5f, 0.06f);

    // Two pieces are sounding at this point. Both are gone half a second later, although the new
    // fade is just half done, so at no time do three overlap for long.
    player().CrossFadeBGM("BGM_evening", 1000).Forget();
    Wait(0.5f);
    EXPECT_THAT(Heard(), ElementsAre("BGM_evening"));
    EXPECT_NEAR(VolumeOf("BGM_evening"), 0.5f, 0.06f);
}

TEST_F(Audio, WhateverWasAskedBeforeOnlyTheLatestPieceIsLeftPlaying)
{
    // The requests come in random order with zero to two frames between them, which lands them in
    // the middle of one another's fades. The upper end of Range is exclusive, or the index could
    // run past the array.
    const std::function<void()> requests[] = {
        [&] { player().PlayBGM("BGM_noon", 60).Forget(); },
        [&] { player().CrossFadeBGM("BGM_noon", 60).Forget(); },
        [&] { player().CrossFadeBGM("BGM_evening", 60).Forget(); },
        [&] { player().StopBGM(60).Forget(); },
        [&] { player().ReplayBGM().Forget(); },
        [&] { lasting.audioVolumeController.SetBGMActive(false); },
        [&] { lasting.audioVolumeController.SetBGMActive(true); },
    };
    StartMusic("BGM_noon");
    for (int round = 0; round < 1000; ++round)
    {
        for (int count = 0; count < 4; ++count)
        {
            requests[runtime.random.Range(0, static_cast<int>(std::size(requests)))]();
            Step(runtime.random.Range(0, 3));
        }
        // One of the random requests may have switched the music off, and then nothing would be
        // heard whatever the last request was.
        lasting.audioVolumeController.SetBGMActive(true);
        (round % 2 ? player().PlayBGM("BGM_night", 60) : player().CrossFadeBGM("BGM_night", 60)).Forget();
        Step(10);
        // Asserts stop at the first bad round. The mixer and the name kept by the music channel
        // must agree, as a piece left over from an earlier request would show up in just one of
        // them.
        ASSERT_THAT(Heard(), ElementsAre("BGM_night")) << "round " << round;
        ASSERT_EQ(lasting.audioBGM.playingBGM(), "BGM_night") << "round " << round;
    }
}

TEST_F(Audio, AStopCatchesALoopThatHasNotBegun)
{
    // No frame passes between asking and stopping, so the stop has to cancel a loop that is still
    // waiting to begin.
    player().Loop("SE_Wash");
    player().StopSE("SE_Wash");
    player().Loop("SE_Coin");
    player().StopAllSE();
    Step(5);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Audio, ALoopEndsWithItsSceneAndOtherEffectsPlayOut)
{
    player().Loop("SE_Wash");
    player().Sound("SE_Coin");
    Step(2);
    // Asked for just before the scene goes, this loop must not start afterwards either.
    player().Loop("SE_Click");
    runtime.LoadScene("Small");
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("SE_Coin"));
    Wait(3);
    // Effects that have played out leave no node behind.
    EXPECT_TRUE(Get("SERoot").Children().empty());
}

TEST_F(Audio, SwitchesAreRememberedAndAnythingButFalseIsOn)
{
    AudioVolumeController& switches = lasting.audioVolumeController;
    // Written straight into the preferences, so the switches learn of it when Pause(false) reads
    // them again. "perhaps" counts as on and is stored back as "True"; "FALSE" counts as off
    // whatever its case.
    runtime.preferences.SetString("BGM", "perhaps");
    runtime.preferences.SetString("SE", "FALSE");
    switches.Pause(false);
    EXPECT_EQ(runtime.preferences.GetString("BGM"), "True");
    player().Loop("SE_Wash");
    StartMusic("BGM_noon");
    EXPECT_THAT(Heard(), ElementsAre("BGM_noon"));

    switches.Pause(true);
    EXPECT_THAT(Heard(), IsEmpty());
    // Ending the pause restores the stored choice and does not simply turn both on, so the effects
    // stay off.
    switches.Pause(false);
    EXPECT_FALSE(switches.GetSEActive());
    player().ReplayBGM().Forget();
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("BGM_noon"));
}

TEST(AudioChannels, ListWhatSoundsAndStopTheOldestOfAName)
{
    Engine::Scheduler scheduler;
    RecordingLogger logger;
    MockAudioObjectFactory factory;
    MockAudioRepository repository;
    AudioBGM music(logger, factory);
    AudioSE effects(factory);
    AudioVoice voices(factory);
    AudioPlayer player(music, effects, voices, repository);
    const auto step = [&](int frames) {
        while (frames-- > 0)
            scheduler.Step();
    };

    // Three effects sound. StopSE takes the older bell, which does not loop, and StopAllSENoLoop
    // takes the door: 3 - 1 - 1 = 1, the looping bell. Had StopSE taken the loop, none would be
    // left.
    player.Sound("bell");
    player.Loop("bell");
    player.Sound("door");
    player.PlayVoice("hello").Forget();
    step(2);
    player.StopSE("bell");
    player.StopAllSENoLoop();
    EXPECT_EQ(effects.GetTotalSECount(), 1);
    EXPECT_EQ(voices.GetVoiceCount("hello"), 1);
    // Long enough for the mock voice to end by itself, while the loop goes on.
    step(30);
    EXPECT_EQ(effects.GetSECount("bell"), 1);
    EXPECT_EQ(voices.GetTotalVoiceCount(), 0);
}
}
}
