/*
 * Lets a Monkey play for a given number of steps, in a scratch folder so that the player's own
 * data stays untouched. The options and the starting save go into the head of a script, and the
 * Monkey adds each step to it. A run that ends well prints how often each dialog came up; one that
 * fails keeps the folder, prints the script and throws an error that tells how to replay it.
 */
#include "drive/monkey/MonkeyRun.h"

#include "drive/monkey/Monkey.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ScratchFolder.h"
#include "foundation/data/ScreenIndex.h"
#include "foundation/data/Settings.h"
#include "foundation/save/SaveFile.h"

#include <fmt/format.h>

#include <fstream>

namespace Drive
{
namespace
{
using Kettlemoor::ModalIndex;

constexpr std::pair<ModalIndex, std::string_view> s_Dialogs[]{
// Pairs each index with its own spelling, so that the printed name cannot differ from the
// enumerator.
#define DIALOG(name) {ModalIndex::name, #name}
    DIALOG(Info),
    DIALOG(Confirm),
    DIALOG(Setting),
    DIALOG(Language),
    DIALOG(Help),
    DIALOG(StaffRoll),
    DIALOG(AdTracking),
    DIALOG(Recipe),
    DIALOG(RecipeDetail),
    DIALOG(RecipeComplete),
    DIALOG(Hint),
    DIALOG(Bustle),
    DIALOG(StoryList),
    DIALOG(StoryDetail),
    DIALOG(Story),
    DIALOG(StoryLog),
    DIALOG(Ending),
    DIALOG(Delivery),
    DIALOG(DeliveryRecipe),
    DIALOG(DeliveryResult),
    DIALOG(Facility),
    DIALOG(RequestRamen),
    DIALOG(RequestRamenReceipt),
    DIALOG(CreateRamen),
    DIALOG(RequesRamenCreated),
    DIALOG(BaseRamen),
    DIALOG(Ingredient),
    DIALOG(RamenHint),
    DIALOG(RamenHelp),
    DIALOG(Share),
    DIALOG(Reward),
    DIALOG(ReviewModal),
    DIALOG(Tutorial),
    DIALOG(Error),
#undef DIALOG
};

// As plain JSON; empty for a new game.
std::string StartingSave(const Options& options)
{
    const Engine::ManualClock clock;
    Kettlemoor::SaveFiles files(options.folders.data, Kettlemoor::Settings::Load(options.folders.assets), clock);
    // A save given in the options comes first, then the one in the data folder. With neither, the
    // empty options.save is returned.
    return options.save.empty() && files.game.Exists() ? files.game.Read() : options.save;
}

// Leaves out the save, which RunMonkey adds on a line of its own once it is written to a file.
std::string OptionsLine(const Options& options)
{
    return fmt::format("#! --seed {} --scene {} --locale {} --now {} --size {}x{} --fps {}{}\n", options.seed,
                       options.application.firstScene, options.locale, options.now.Digits(), options.size.x,
                       options.size.y, options.fps, options.application.debug ? " --debug" : "");
}

// The map is taken by value because operator[] adds the missing entries: a dialog that never came
// up is listed with 0.
void PrintDialogCounts(std::map<int, int> counts, std::ostream& out)
{
    for (const auto& [index, name] : s_Dialogs)
        out << fmt::format("{:>8}  {}\n", counts[static_cast<int>(index)], name);
}
}

void RunMonkey(Options options, long steps, std::ostream& out)
{
    // Must come before the data folder is replaced below, as it may read the save from there.
    options.save = StartingSave(options);
    Engine::ScratchFolder folder;
    options.folders.data = folder.Path() + "/data";
    options.folders.cache = folder.Path() + "/cache";

    // A crash leaves the folder behind.
    const std::string scriptPath = folder.Path() + "/replay.drive";
    // Logged before play begins, because a crash never reaches the handler that prints the path.
    Engine::Log::Write(fmt::format("seed {}, noting every step in {}", options.seed, scriptPath));
    std::ofstream script(scriptPath);
    script << OptionsLine(options);
    if (!options.save.empty())
    {
        Engine::Files::Replace(folder.Path() + "/start.json", options.save);
        script << "#! --save " << folder.Path() << "/start.json\n";
    }

    // Declared outside the try so that the handler can name the step. It is raised before the step
    // is taken: a failure in the third step reports 3, and one while the Driver is being built
    // reports 0.
    long step = 0;
    try
    {
        Driver driver(options);
        Monkey monkey(driver, options.seed, script);
        while (step++ < steps)
            monkey.Step();
        PrintDialogCounts(monkey.DialogCounts(), out);
        out << fmt::format("{} steps and {:.1f} hours of play with seed {}, and nothing broke\n", steps,
                           driver.PlayTime() / 3600, options.seed);
    }
    catch (const std::exception& failure)
    {
        // The message below sends the reader to the script in this folder, so the folder has to
        // stay.
        folder.Keep();
        // Closed first, so that everything written is in the file when it is read back.
        script.close();
        out << Engine::Files::Read(scriptPath) << std::flush;
        throw std::runtime_error(fmt::format("seed {}, step {}: {}\nreplay it with: tests/play/run DRIVE {}",
                                             options.seed, step, failure.what(), scriptPath));
    }
}
}
