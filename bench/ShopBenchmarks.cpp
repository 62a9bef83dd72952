#include "app/GameLifetimeScope.h"
#include "drive/Driver.h"
#include "engine/draw/Damage.h"
#include "engine/draw/Rasterizer.h"
#include "engine/platform/Files.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/platform/SystemFolders.h"
#include "foundation/save/SaveText.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Kettlemoor;
using Drive::Driver;

// Nearly all of one fever.
constexpr int s_FeverFrames = 14 * 60;

// A data folder that holds the game as it stands just before the ending, with the tables cleared.
class LateGame
{
public:
    LateGame()
    {
        SaveData save =
            SaveText::ReadSaveData(Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/saves/late.json"));
        for (SeatData& seat : save.m_SeatDataList)
            seat.m_DishCount = 0;
        Drive::Options importing = options;
        importing.save = SaveText::Write(save);
        Driver(importing).Kill();
    }

private:
    Engine::ScratchFolder m_Folder;

public:
    const Drive::Options options{
        .folders = {Engine::SystemFolders::Assets("brothwynne"), m_Folder.Path(), m_Folder.Path() + "/cache"},
        .application = {.firstScene = "Game"}};
};

void DrawUntilOpen(Driver& driver)
{
    const auto isOpen = [&driver] {
        driver.Runtime().Draw();
        return driver.Application().Common().menuChanger.activeIndex() == MenuIndex::Game;
    };
    if (!driver.WaitUntil(isOpen, 10))
        throw std::runtime_error("the shop does not open");
}

// From nothing in memory to the shop's first whole picture. Of the curtain's parting, all but the rasterising counts.
void LoadShop(benchmark::State& state)
{
    const LateGame game;
    const Engine::Vec2 size = game.options.size;
    Engine::Bitmap picture{static_cast<int>(size.x), static_cast<int>(size.y)};
    picture.pixels.resize(picture.width * picture.height);
    for ([[maybe_unused]] auto iteration : state)
    {
        Driver driver(game.options);
        DrawUntilOpen(driver);
        Rasterize(driver.Runtime().Draw(), picture, Engine::Rect::At({}, size));

        state.PauseTiming();
        driver.Kill();
        state.ResumeTiming();
    }
}

// The rules, the animation, the layout, the list of quads and the search for what has changed in it.
void SuperFeverFrame(benchmark::State& state)
{
    const LateGame game;
    Driver driver(game.options);
    DrawUntilOpen(driver);
    GameLifetimeScope& shop = *driver.Application().Game();
    driver.GoAway(3600);
    driver.Wait(1);
    shop.fever.StartFever();

    Engine::DrawList shown;
    for ([[maybe_unused]] auto iteration : state)
    {
        driver.Step();
        const Engine::DrawList& list = driver.Runtime().Draw();
        benchmark::DoNotOptimize(FindDamage(shown, list));
        shown = list;
    }
    state.counters["guests"] = shop.customerManager.customerDataList().size();
    if (shop.fever.onEnable().Value() != FeverState::SuperFever)
        state.SkipWithError("it was no super fever");
}

BENCHMARK(LoadShop)->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK(SuperFeverFrame)->Iterations(s_FeverFrames)->Repetitions(9)->Unit(benchmark::kMillisecond);
}
