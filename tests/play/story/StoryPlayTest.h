/*
 * Runs the shop for tests that find things on the screen by name. Open starts the game and returns
 * once it can be played; the other helpers use the driver, which is empty until then, so Open has
 * to come first. Until and Tap do their own waiting, and throw the reason if the target never
 * becomes tappable.
 */
#pragma once

#include "app/GameLifetimeScope.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemFolders.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Kettlemoor
{
// The real shop, opened on a game that has just finished its tutorial, or on a new one.
class StoryPlayTest : public testing::Test
{
protected:
    void Open(const std::string& save = Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/saves/fresh.json"))
    {
        driver.emplace(
            Drive::Options{.folders = {Engine::SystemFolders::Assets("brothwynne"), folder.Path(), folder.Path()},
                           .application = {.firstScene = "Game"},
                           .save = save,
                           .fps = 10});
        // An empty save is a new game, which begins with the tutorial's first step; otherwise the
        // recipe button tells that the shop is ready.
        Until(save.empty() ? "Step1" : "m_RecipeButton");
    }

    GameLifetimeScope& Game() { return *driver->Application().Game(); }
    Node& Root() { return driver->Runtime().stage.Root(); }
    bool IsShown(std::string_view name) { return !Drive::FindShown(Root(), name).empty(); }

    void Until(std::string_view name, float seconds = 30)
    {
        // Being shown is not enough: the node has to offer a point that can be tapped.
        if (!driver->WaitUntil([&] { return driver->TapPoint(name).has_value(); }, seconds))
            throw std::runtime_error(Drive::WhyNotTappable(driver->Runtime(), name));
    }

    void Tap(std::string_view name)
    {
        Until(name);
        driver->Tap(name);
        driver->Wait(0.2f);
    }

    void Restart()
    {
        driver->Quit();
        driver->Start();
    }

    // Declared before the driver and therefore destroyed after it, so the game still has its files
    // while it shuts down.
    TemporaryFolder folder;
    std::optional<Drive::Driver> driver;
};
}
