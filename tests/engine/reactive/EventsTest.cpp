/*
 * Subscribes handlers that note what they hear, then compares the notes with what was published. A
 * subscription is tied to an owner, and the second test ends owners and the stream itself from
 * inside a running handler.
 */
#include "engine/reactive/ReactiveProperty.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using namespace testing;

TEST(Events, AValueReplaysSkipsAndForces)
{
    Owner owner;
    ReactiveProperty<int> coins(5);
    std::vector<int> all, changes;
    coins.Subscribe(owner, [&](int value) { all.push_back(value); });
    coins.Changes().Subscribe(owner, [&](int value) { changes.push_back(value); });
    coins.Set(5);
    coins.Set(6);
    coins.Force(6);
    owner.StopActivities();
    coins.Set(7);
    // The 5 is replayed on subscribing, setting an equal value is silent, and Force sends 6 a
    // second time.
    EXPECT_THAT(all, ElementsAre(5, 6, 6));
    EXPECT_THAT(changes, ElementsAre(6, 6));
}

TEST(Events, AHandlerMayPublishSubscribeAndEndListenersOrTheStream)
{
    auto bell = std::make_unique<Subject<std::string>>();
    auto first = std::make_unique<Owner>();
    Owner second, late;
    std::vector<std::string> heard;
    bell->Subscribe(*first, [&](const std::string& sound) {
        first.reset();
        bell->Publish("dong");
        second.StopActivities();
        bell->Subscribe(late, [&] { bell.reset(); });
        heard.push_back("first " + sound);
    });
    bell->Subscribe(second, [&](const std::string& sound) { heard.push_back("second " + sound); });

    bell->Publish("ding");
    // The first listener has already gone when dong is published, so the second alone hears it.
    // That one is then stopped, and the ding still under way does not reach it.
    EXPECT_THAT(heard, ElementsAre("second dong", "first ding"));
    ASSERT_TRUE(bell);
    // The late listener joined during the ding without hearing it, and now destroys the stream in
    // mid-publish.
    bell->Publish("last");
    EXPECT_FALSE(bell);
}
}
}
