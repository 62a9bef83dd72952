/*
 * Makes single system calls fail inside Files and checks what is then on disk, along with plain
 * reads and the lock on a folder. The fault injector is told the name of a call before it happens
 * and returns an error number, or 0 to let it go on. It outlives the test that sets it, so the
 * fixture clears it at the end.
 */
#include "engine/platform/Files.h"

#include "engine/platform/FolderLock.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <optional>

namespace Engine
{
namespace
{
using namespace testing;

class FilesTest : public Test
{
protected:
    ~FilesTest() override { Files::SetFaultInjector({}); }

    TemporaryFolder m_Folder;
    // Declared after the folder, since it is initialised by writing into it.
    const std::string m_Path = m_Folder.Write("save", "old");
};

TEST_F(FilesTest, ReplaceLeavesTheOldOrTheNewWhicheverCallFails)
{
    const std::vector<std::string_view> calls{"open", "write", "fsync", "close", "rename", "open", "fsync"};
    const std::size_t renaming = 4;
    for (std::size_t failing = 0; failing < calls.size(); ++failing)
    {
        SCOPED_TRACE(failing);
        m_Folder.Write("save", "old");
        // The counter lives in the closure and starts at 0 with each new injector. From index 5 on
        // the rename has happened, so Replace throws although the new content is in place.
        Files::SetFaultInjector([&, at = std::size_t(0)](std::string_view call) mutable {
            EXPECT_EQ(call, calls.at(at));
            // What a process killed at this point would leave behind.
            EXPECT_EQ(Files::Read(m_Path), at > renaming ? "new" : "old");
            return at++ == failing ? ENOSPC : 0;
        });
        EXPECT_THAT([&] { Files::Replace(m_Path, "new"); },
                    ThrowsMessage<std::system_error>(HasSubstr(m_Folder.Path())));
        EXPECT_EQ(Files::Read(m_Path), failing > renaming ? "new" : "old");
        EXPECT_THAT(Files::List(m_Folder.Path(), ""), ElementsAre(m_Path));
    }
}

TEST_F(FilesTest, ReplaceKeepsEveryByteAndIgnoresWhatACrashLeft)
{
    const std::string content(100'000, '\0');
    // Longer than the new content, so a write that did not cut the old file short would leave its
    // tail behind.
    m_Folder.Write("save.new", content + "a longer leftover");
    Files::Replace(m_Path, content);
    EXPECT_EQ(Files::Read(m_Path), content);
}

TEST_F(FilesTest, WhatCannotBeReadIsAnErrorAndNotEmpty)
{
    EXPECT_THROW(Files::Read(m_Folder.Path("missing")), std::system_error);
    EXPECT_THROW(Files::Read(m_Folder.Path()), std::system_error);
}

TEST_F(FilesTest, AFolderHasOneHolderAtATime)
{
    std::optional<FolderLock> first(m_Folder.Path());
    EXPECT_THAT([&] { FolderLock{m_Folder.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(FolderLock{m_Folder.Path()});
}
}
}
