/*
 * Parses the command line and hands it to one of four subcommands: a script, a content check, a
 * bot or random play. Arguments holds the common options as the parser fills them, and Resolve()
 * turns them into a driver's options when a subcommand's callback runs. What a callback throws is
 * logged by main and gives exit code 1.
 */
#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/bot/Bot.h"
#include "drive/check/Check.h"
#include "drive/monkey/MonkeyRun.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/platform/SystemFolders.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace
{
using Json = nlohmann::ordered_json;
using Change = std::pair<std::string, std::string>;

constexpr const char* s_Program = "brothwynne-drive";

// The drive tool's command line, on its way to being a driver's options.
class Arguments
{
public:
    // The parser keeps references to these members, so this object must stay where it is until
    // parsing is over.
    explicit Arguments(CLI::App& parser)
    {
        m_Common.AddTo(parser);
        parser.add_option("--assets", m_Options.folders.assets, "A folder of built assets")
            ->check(CLI::ExistingDirectory);
        parser.add_option("--locale", m_Options.locale, "The system's language");
        parser.add_option("--save", m_SavePath, "Start from this save, given as plain JSON")->check(CLI::ExistingFile);
        // Takes one pair for each --set, which may be repeated; without allow_extra_args(false) it
        // could take the words after the pair as well.
        parser.add_option("--set", m_Changes, "Change that save first")
            ->type_name("POINTER JSON")
            ->allow_extra_args(false)
            ->needs("--save");
        parser.add_option("--seed", m_Options.seed, "Of the dice");
        parser.add_option("--now", m_Now, "The wall clock at the start")->type_name("yyyyMMddHHmmss");
        parser.add_option("--fps", m_Options.fps, "Frames in a second")->check(CLI::Range(3, 1000));
        parser.add_flag("--window", m_Options.hasWindow, "Show every frame in a window, with sound");
        parser.add_option("--frames", m_Options.frameLog, "Note what each frame costs in this file");
    }

    // Call it once, after parsing: with no data folder named, a second call would replace the
    // scratch folder that the first result points to.
    Drive::Options Resolve()
    {
        Drive::Options options = m_Options;
        options.application = m_Common.application;
        options.size = m_Common.size.value_or(options.size);
        if (options.folders.assets.empty())
            options.folders.assets = Engine::SystemFolders::Assets("brothwynne");
        // The scratch folder is kept in a member because its path is used long after this returns.
        options.folders.data = m_Common.dataFolder.empty() ? m_Scratch.emplace().Path() : m_Common.dataFolder;
        options.folders.cache = options.folders.data + "/cache";
        if (!m_SavePath.empty())
            options.save = ChangedSave();
        if (!m_Now.empty())
            options.now = StartTime();
        return options;
    }

private:
    std::string ChangedSave() const
    {
        Json save = Json::parse(Engine::Files::Read(m_SavePath));
        // Applied in the order given, so a later change to the same place wins. Values are JSON: 5
        // is a number, and a text needs double quotes of its own. A missing member is created.
        for (const auto& [pointer, value] : m_Changes)
            save[Json::json_pointer(pointer)] = Json::parse(value);
        return save.dump();
    }

    Engine::DateTime StartTime() const
    {
        const std::optional<Engine::DateTime> time = Engine::DateTime::Parse(m_Now);
        return time ? *time : throw std::runtime_error("--now: \"" + m_Now + "\" is no time");
    }

    Kettlemoor::CommandLine m_Common;
    Drive::Options m_Options;
    std::string m_SavePath;
    std::vector<Change> m_Changes;
    std::string m_Now;
    std::optional<Engine::ScratchFolder> m_Scratch;
};

void Run(const Drive::Options& options, const std::string& scriptPath)
{
    Drive::Driver driver(options);
    // Standard input has no path, so a failure in its third line is placed at "line:3".
    if (scriptPath.empty())
        return Drive::RunScript(driver, std::cin, "line");
    std::istringstream script(Engine::Files::Read(scriptPath));
    Drive::RunScript(driver, script, scriptPath);
}

void Check(const std::string& assets)
{
    const Drive::Report report = Drive::CheckContent(Kettlemoor::MasterData::Load(assets), assets);
    for (const std::string& breach : report.Breaches())
        Engine::Log::Write(breach);
    // The error count also catches what was logged while the content loaded, even if the report
    // lists no breach.
    if (!report.Breaches().empty() || Engine::Log::ErrorCount() > 0)
        throw std::runtime_error(fmt::format("the content does not keep {} of its rules", report.Breaches().size()));
}
}

int main(int argc, char** argv)
try
{
    CLI::App parser("Plays Brothwynne with no window and a virtual clock. See docs/drive.md.", s_Program);
    // Set before the subcommands are added, since they inherit fallthrough: it lets the common
    // options follow the subcommand's name, as in "run --fps 30".
    parser.require_subcommand(1)->fallthrough();
    Arguments arguments(parser);

    std::string scriptPath;
    CLI::App* const run = parser.add_subcommand("run", "Carry out a script, or standard input");
    run->add_option("script", scriptPath);
    run->callback([&] { Run(arguments.Resolve(), scriptPath); });

    parser.add_subcommand("check", "Load and cross-check all the content")->callback([&] {
        Check(arguments.Resolve().folders.assets);
    });

    // Declared out here, not in the callback, because the parser stores the flags below in it by
    // reference.
    Drive::Bot::Options botOptions;
    CLI::App* const bot = parser.add_subcommand("bot", "Play a new game to the ending");
    bot->add_flag("--complete", botOptions.playsToCompletion, "Go on until everything is done");
    bot->add_flag("--pace", botOptions.demandsPace, "Fail if the game misses the pace we aim at");
    bot->add_option("--keep", botOptions.keepFolder, "Leave plain saves here: one an hour, and one before the ending");
    bot->callback([&] {
        Drive::Driver driver(arguments.Resolve());
        Drive::Bot(driver, botOptions, std::cout).Play();
    });

    long steps = 0;
    CLI::App* const monkey = parser.add_subcommand("monkey", "Play at random, checking what must always hold");
    monkey->add_option("--steps", steps, "How many inputs")->required()->check(CLI::PositiveNumber);
    monkey->callback([&] { Drive::RunMonkey(arguments.Resolve(), steps, std::cout); });

    // The callbacks run in here, once the options are stored. The macro catches the parser's own
    // errors, the request for help included, and returns their exit code; other exceptions go on
    // to the handler below.
    CLI11_PARSE(parser, argc, argv);
    return 0;
}
catch (const std::exception& failure)
{
    Engine::Log::Write(fmt::format("{}: {}", s_Program, failure.what()));
    return 1;
}
