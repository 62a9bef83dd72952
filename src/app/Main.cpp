/*
 * Parses the command line, then opens the window and runs the game in it until the loop ends. An
 * exception that gets out of either step is logged, and the process returns 1.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/SystemFolders.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"

#include <CLI/CLI.hpp>

#include <random>

namespace
{
using namespace Engine;

constexpr const char* s_Program = "brothwynne";

void Play(const Kettlemoor::CommandLine& options)
{
    // With --data-dir, the cache goes inside that folder: "saves" gives "saves/cache".
    const bool hasOwnFolder = !options.dataFolder.empty();
    const Folders folders{.assets = SystemFolders::Assets(s_Program),
                          .data = hasOwnFolder ? options.dataFolder : SystemFolders::Data(s_Program),
                          .cache = hasOwnFolder ? options.dataFolder + "/cache" : SystemFolders::Cache(s_Program)};
    // Taken before the window and the runtime are built, and held until they are gone, since
    // locals are destroyed in reverse order.
    const FolderLock lock(folders.data);

    Window window({.title = "Brothwynne", .size = options.size});
    const QuitSignals quitSignals;
    SystemClock clock;
    Desktop desktop(s_Program);
    Runtime runtime(folders, clock, desktop, std::random_device()(), Mixer::Output::Device);
    runtime.stage.SetWindowSize(window.Size());
    window.SetIcon(runtime.sprites.Get("Ui/Icon", folders.assets));

    // Must come after runtime, because its destructor unloads the scene through it.
    const Kettlemoor::Application application(runtime, options.application);
    RunInWindow(runtime, window);
    // The application is still alive here, so its scene has not been unloaded yet.
    runtime.Quit();
}
}

int main(int argc, char** argv)
try
{
    CLI::App parser("Brothwynne: the last noodle shop at the top of the tram line.", s_Program);
    Kettlemoor::CommandLine options;
    options.AddTo(parser);
    // Returns from main by itself for --help or a bad option.
    CLI11_PARSE(parser, argc, argv);

    Play(options);
    return 0;
}
catch (const std::exception& failure)
{
    Log::Write(fmt::format("{}: {}", s_Program, failure.what()));
    return 1;
}
