/*
 * Tests the messages of failing script lines and the lock on the data folder. One opened shop
 * serves all the faulty lines, as each is run in a script of its own.
 */
#include "drive/Script.h"

#include "play/ShopTest.h"

#include <sstream>

namespace Kettlemoor
{
using testing::HasSubstr;
using testing::ThrowsMessage;

using ScriptTest = ShopTest;

TEST_F(ScriptTest, ALineThatDoesNotHoldFailsWithItsNumber)
{
    // A missing value equals null, yet comparing it by != with something else fails too, so a
    // misspelt name cannot pass unnoticed.
    const std::pair<std::string, std::string> faults[] = {
        {"expect /scene == Title", "expected /scene == \"Title\", but it is \"Game\""},
        {"expect /save/m_Misspelt != 5", "expected /save/m_Misspelt != 5, but it is null"},
        {"expect m_Nothing != 5", "expected m_Nothing != \"5\", but it is null"},
        {"expect /dialog ~ 1", "\"~\" is no comparison"},
        {"tap m_Nothing", "no node \"m_Nothing\" is shown"},
        {"until m_Nothing 0.1", "no node \"m_Nothing\" is shown"},
        {"wait inf", "\"inf\" is no number"},
        {"wait", "too few words"},
        {"wait 0 0", "too many words"},
        {"stir", "there is no command \"stir\""},
    };
    Open();
    for (const auto& [line, message] : faults)
    {
        std::istringstream script("expect /save/m_Misspelt == null\n" + line);
        EXPECT_THAT([&] { Drive::RunScript(*driver, script, "script"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("script:2: " + message)));
    }
}

TEST_F(ScriptTest, ASecondDriverIsKeptOutOfTheDataFolder)
{
    // The fixture's driver stays alive and holds the folder while the second is constructed.
    Launch();
    EXPECT_THAT([&] { Drive::Driver({.folders = {assets, folder.Path()}}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}
}
