/*
 * Plays sounds through a mixer in two modes and asks it afterwards what is still playing. In the
 * silent mode time moves on through Advance, so the test decides how long a sound has lasted; on a
 * device real time passes and the test has to wait. Load gives a sound, Play turns it into a
 * playback, and dropping that playback takes the sound off the list.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemFolders.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace Engine
{
namespace
{
using namespace testing;

std::string BakedSounds()
{
    return SystemFolders::Assets("brothwynne") + "/audio";
}

TEST(Mixer, SilentSoundsLastTheirLengthInUnpausedFrameTime)
{
    Mixer mixer(BakedSounds(), Mixer::Output::Silent);
    const auto coin = mixer.Load("SE_Coin");
    EXPECT_EQ(coin, mixer.Load("SE_Coin"));
    auto looping = mixer.Play(mixer.Load("SE_Click"), "SE", true, 1);
    const auto once = mixer.Play(coin, "SE", false, 1);

    // The two steps come to 1.1 lengths, 0.9 here and 0.2 below, so the coin ends in the second.
    // The minute between them falls in a pause and must not count.
    mixer.Advance(coin->Length() * 0.9f);
    mixer.SetPaused(true);
    mixer.Advance(60);
    mixer.SetPaused(false);
    EXPECT_THAT(mixer.Playing(), ElementsAre("SE_Click", "SE_Coin"));

    mixer.Advance(coin->Length() * 0.2f);
    EXPECT_FALSE(once->IsPlaying());
    mixer.Advance(60);
    EXPECT_THAT(mixer.Playing(), ElementsAre("SE_Click"));
    looping.reset();
    EXPECT_THAT(mixer.Playing(), IsEmpty());
}

TEST(Mixer, MissingAndDamagedSoundsAreContentErrors)
{
    const TemporaryFolder folder;
    const std::string whole = Files::Read(BakedSounds() + "/BGM/BGM_noon.ogg");
    folder.Write("SE/empty.ogg", "");
    folder.Write("SE/text.ogg", "not a sound at all, though it is long enough to be taken for one");
    folder.Write("SE/half.ogg", whole.substr(0, whole.size() / 2));

    Mixer mixer(folder.Path(), Mixer::Output::Silent);
    // Each message has to name its address, which tells the reader of the error which sound is at
    // fault.
    for (const char* address : {"empty", "text", "half", "missing"})
        EXPECT_THAT([&] { mixer.Load(address); }, ThrowsMessage<ContentError>(HasSubstr(address)));
    EXPECT_THROW(mixer.PrefetchLabel("Voice"), ContentError);
}

TEST(Mixer, OnADeviceNoSoundCutsOffAnother)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer(BakedSounds(), Mixer::Output::Device);
    auto streamed = mixer.Play(mixer.Load("BGM_noon"), "BGM", true, 1);
    const auto overlapping = mixer.Play(mixer.Load("BGM_night"), "BGM", true, 1);
    auto finished = mixer.Play(mixer.Load("SE_Click"), "SE", false, 1);
    // No frame time passes, so only a device can bring the click to its end.
    for (int tries = 0; tries < 1000 && finished->IsPlaying(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(finished->IsPlaying());

    // Forty more loops would push the music out if the mixer took over voices already in use.
    std::vector<std::unique_ptr<Playback>> many(40);
    for (auto& playback : many)
        playback = mixer.Play(mixer.Load("SE_Wash"), "SE", true, 1);
    EXPECT_TRUE(streamed->IsPlaying());

    // A pause gives the device up. What was playing comes back with it, and what had ended does not.
    mixer.Advance(100);
    mixer.SetPaused(true);
    many.push_back(mixer.Play(mixer.Load("SE_Wash"), "SE", true, 1));
    mixer.SetPaused(false);
    EXPECT_TRUE(streamed->IsPlaying());
    EXPECT_FALSE(finished->IsPlaying());
    finished.reset();
    streamed.reset();
    // Left over are the forty loops, the one begun during the pause and the overlapping music: 41
    // + 1 = 42.
    EXPECT_EQ(mixer.Playing().size(), many.size() + 1);
}
}
}
