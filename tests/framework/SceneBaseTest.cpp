/*
 * Takes the audio away and reloads: the failure must come out of a later step and count as one
 * error.
 */
#include "framework/SceneFixture.h"

#include <filesystem>

namespace Pendral
{
using namespace testing;

TEST_F(SceneFixture, ASceneThatCannotStartSaysWhyAndEndsTheProgram)
{
    std::filesystem::remove(runtime.folders.assets + "/audio");
    Reload();
    EXPECT_THAT([this] { Step(3); }, ThrowsMessage<std::runtime_error>(HasSubstr("the scene Small could not start")));
    EXPECT_EQ(TakeErrors(), 1);
}
}
