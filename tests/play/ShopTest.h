/*
 * Runs the game's own scene on a temporary data folder and gives tests short ways to wait, tap and
 * look. A test adjusts the save, fps or isDebug, then calls Open, which writes the save as text,
 * launches a driver with it and waits for the shop. Launch alone stops before the first frame.
 * From then on tests act through the driver or directly on the services behind shop().
 */
#pragma once

#include "app/GameLifetimeScope.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemFolders.h"
#include "foundation/save/SaveText.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
// The real shop, with a hand on its services. Change `save` or the data folder first, then open it.
class ShopTest : public testing::Test
{
protected:
    // Runs before the members are destroyed, so the driver shuts down without injected faults, and
    // none reach the next test.
    ~ShopTest() override { Engine::Files::SetFaultInjector({}); }

    // Builds the scene on the data folder as it stands, and runs no frame.
    void Launch(std::string json = {})
    {
        // A driver holds its data folder against a second one, so the old one has to go first.
        driver.reset();
        driver.emplace(Drive::Options{.folders = {assets, folder.Path(), folder.Path("cache")},
                                      .application = {.firstScene = "Game", .debug = isDebug},
                                      .save = std::move(json),
                                      .fps = fps});
    }

    void Open()
    {
        Launch(SaveText::Write(save));
        WaitForShop();
    }

    void WaitForShop()
    {
        // A failed ASSERT leaves this function but not the test that called it.
        const auto isOpen = [this] { return shop().common.menuChanger.activeIndex() == MenuIndex::Game; };
        ASSERT_TRUE(driver->WaitUntil(isOpen, 10));
    }

    // Keeps the driver and its folders, so the game comes back from what it saved. The caller
    // still has to wait for the shop.
    void Restart()
    {
        driver->Quit();
        driver->Start();
    }

    // Waits until a tap would reach it.
    void Until(std::string_view name, float seconds = 30)
    {
        // Throws instead of returning false, so a test cannot go on without the node.
        if (!driver->WaitUntil([&] { return driver->TapPoint(name).has_value(); }, seconds))
            throw std::runtime_error(Drive::WhyNotTappable(driver->Runtime(), name));
    }

    void Tap(std::string_view name)
    {
        Until(name);
        driver->Tap(name);
    }

    GameLifetimeScope& shop() { return *driver->Application().Game(); }
    Node& Root() { return driver->Runtime().stage.Root(); }
    std::vector<Node*> Shown(std::string_view name) { return Drive::FindShown(Root(), name); }
    bool IsShown(std::string_view name) { return !Shown(name).empty(); }
    std::vector<std::string> Sounds() { return driver->Runtime().mixer.Playing(); }

    bool WaitForDialog(Pendral::Index index)
    {
        return driver->WaitUntil([&] { return driver->Dialog() == index.value; }, 5);
    }

    std::string assets = Engine::SystemFolders::Assets("brothwynne");
    TemporaryFolder folder;
    SaveData save = SaveText::ReadSaveData(Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/saves/fresh.json"));
    bool isDebug = false;
    // Read by Launch, so a change after that has no effect on the running driver.
    float fps = 20;
    // Declared last and so destroyed first, while the temporary folder still exists.
    std::optional<Drive::Driver> driver;
};
}
