/*
 * Stores values through a Preferences object and, in the first two tests, reads them back through
 * another on the same path, so that the file counts and not the memory. Damage and failed writes
 * must leave an object that can still be used.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{
TEST(Preferences, EveryChangeIsOnDiskAtOnce)
{
    const TemporaryFolder folder;
    Preferences written(folder.Path("preferences"));
    written.SetInt("BGM", -3);
    written.SetString("name", "\"麺\"\n");
    written.SetString("gone", "soon");
    written.Delete("gone");

    const Preferences read(folder.Path("preferences"));
    EXPECT_EQ(read.GetInt("BGM"), -3);
    EXPECT_EQ(read.GetString("name"), "\"麺\"\n");
    // The stored name is no number, so the fallback of 7 comes back.
    EXPECT_EQ(read.GetInt("name", 7), 7);
    EXPECT_FALSE(read.Has("gone"));
}

TEST(Preferences, ADamagedFileReadsAsEmptyAndCanBeWrittenAgain)
{
    const TemporaryFolder folder;
    // One value of the wrong kind, as in the fourth text, makes the whole file count as empty,
    // even though its BGM entry is well formed.
    for (const char* damaged : {"", R"({"BGM": "1")", R"(["BGM"])", R"({"BGM": "1", "SE": {}})", "\xff\xfe"})
    {
        const std::string path = folder.Write("preferences", damaged);
        Preferences preferences(path);
        EXPECT_FALSE(preferences.Has("BGM")) << damaged;
        preferences.SetInt("SE", 1);
        EXPECT_EQ(Preferences(path).GetInt("SE"), 1) << damaged;
    }
}

TEST(Preferences, AFailedWriteIsLoggedAndTheValueHolds)
{
    const TemporaryFolder folder;
    Preferences preferences(folder.Path("missing/preferences"));
    const int errors = Log::ErrorCount();
    preferences.SetInt("BGM", 1);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(preferences.GetInt("BGM"), 1);
}
}
}
