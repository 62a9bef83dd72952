#include "drive/Driver.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageFiles.h"
#include "engine/platform/SystemFolders.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/ScreenIndex.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace Drive
{
using Kettlemoor::ModalIndex;

namespace
{
struct FrontEnd : testing::Test
{
    ~FrontEnd() override { Engine::Files::SetFaultInjector({}); }

    void Start(std::string scene)
    {
        game.emplace(Options{
            .folders = {Engine::SystemFolders::Assets("brothwynne"), folder.Path(), folder.Path("cache")},
            .application = {.firstScene = std::move(scene)},
            .save = Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/saves/fresh.json"),
            .fps = 10,
        });
    }

    void Tap(std::string_view name)
    {
        game->WaitUntil([&] { return game->TapPoint(name).has_value(); }, 10);
        game->Tap(name);
    }

    template <class T>
    T& Get(std::string_view path)
    {
        return game->Runtime().stage.Root().Get(path).As<T>();
    }

    void FillTheDisk()
    {
        Engine::Files::SetFaultInjector([](std::string_view) { return ENOSPC; });
    }

    void ExpectError(std::string_view key)
    {
        ASSERT_TRUE(game->WaitUntil([&] { return game->Dialog() == static_cast<int>(ModalIndex::Error); }, 3));
        EXPECT_EQ(Get<Engine::Label>("ErrorModalView/m_Info").Text(), game->Runtime().strings.Get("UI", key));
        Tap("ErrorModalView/m_YesButton");
        EXPECT_TRUE(game->WaitUntil([&] { return game->Dialog() == -1; }, 3));
    }

    TemporaryFolder folder;
    const std::string picture = folder.Path("cache/shared_img.png");
    std::optional<Driver> game;
};
}

TEST_F(FrontEnd, TheSharedPictureIsOfTheShopAlone)
{
    Start("Game");
    Tap("m_ShareButton");
    ASSERT_TRUE(game->WaitUntil([&] { return game->TapPoint("m_NoButton").has_value(); }, 3));
    game->Press(Engine::Key::Back);
    Tap("m_ShareButton");
    EXPECT_FALSE(Engine::Files::Exists(picture));

    Tap("SnsShareModalView/m_YesButton");
    ASSERT_TRUE(game->WaitUntil([&] { return Engine::Files::Exists(picture); }, 3));
    game->Wait(0.5f);
    EXPECT_EQ(game->Dialog(), -1);

    // The shop moves a little, but a dialog or its shade would change every pixel.
    game->Runtime().CaptureScreen(folder.Path("shop.png"));
    const Engine::Bitmap shop = Engine::ReadPng(folder.Path("shop.png"));
    const Engine::Bitmap shared = Engine::ReadPng(picture);
    ASSERT_EQ(shared.pixels.size(), shop.pixels.size());
    std::size_t same = 0;
    for (std::size_t index = 0; index < shop.pixels.size(); ++index)
        same += shared.pixels[index] == shop.pixels[index];
    EXPECT_GT(same, shop.pixels.size() * 9 / 10);
}

TEST_F(FrontEnd, AFullDiskIsReportedForAPictureAndForASave)
{
    Start("Game");
    Tap("m_ShareButton");
    FillTheDisk();
    Tap("SnsShareModalView/m_YesButton");
    ExpectError("STR_ERROR_PICTURE");

    game->GoAway(1);
    ExpectError("STR_ERROR_SAVE");
}

TEST_F(FrontEnd, TheCreditsRollOnceAndStartAgainFromTheTop)
{
    Start("Title");
    Tap("m_StaffRollButton");
    game->Wait(10);
    EXPECT_FALSE(game->TapPoint("TitleView/m_StartButton"));
    auto& roll = Get<Engine::ScrollView>("m_Scroll");
    const float speed = Get<Node>("StaffRollView").Source().Number("m_ScrollSpeed");
    EXPECT_NEAR(roll.VerticalNormalizedPosition(), 1 - 10 * speed, 0.02f);

    game->Drag({540, 1500}, {540, 500});
    EXPECT_LT(roll.VerticalNormalizedPosition(), 0.8f - 10 * speed);
    game->Wait(1 / speed);
    EXPECT_FLOAT_EQ(roll.VerticalNormalizedPosition(), 0);

    Tap("StaffRollView/m_CloseButton");
    Tap("m_StaffRollButton");
    game->Wait(0.3f);
    EXPECT_GT(roll.VerticalNormalizedPosition(), 0.98f);
}
}
