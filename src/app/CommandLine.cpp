/*
 * Ties each shared option to a field of CommandLine, checking the values as they are parsed. The
 * callbacks keep the struct's address, so it must stay in place until the parsing is over.
 */
#include "app/CommandLine.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>

namespace Kettlemoor
{
namespace
{
Engine::Vec2 ParseSize(std::string_view text)
{
    const auto side = [](std::string_view digits) {
        const std::optional<int> pixels = Engine::ParseInt(digits);
        if (!pixels || *pixels < 90 || *pixels > 8192)
            throw CLI::ValidationError("--size", "give two numbers from 90 to 8192, as in 540x960");
        return static_cast<float>(*pixels);
    };
    const std::size_t cross = text.find('x');
    // The test for npos matters because npos + 1 wraps round to 0: the second side would read the
    // whole text again, and "540" would pass for 540x540.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}
}

void CommandLine::AddTo(CLI::App& parser)
{
    parser.set_version_flag("--version", "Brothwynne " BROTHWYNNE_VERSION);
    parser.add_option("--data-dir", dataFolder, "Keep saves and preferences in this folder")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    parser.add_flag_callback("--verbose", [] { Engine::Log::SetVerbose(true); }, "Log what the game is doing");
    parser.add_flag("--debug", application.debug, "Let F1 open the developers' dialog");
    parser.add_option("--scene", application.firstScene, "The scene to start in; Check needs --debug")
        ->check(CLI::IsMember({"Title", "Game", "Check"}));
    // This waits for the end of the parsing, since --debug may come after --scene. The exception
    // is not one of CLI11's own, so it passes CLI11_PARSE and reaches main's handler.
    parser.parse_complete_callback([this] {
        if (application.firstScene == "Check" && !application.debug)
            throw std::invalid_argument("the scene Check is for developers, and needs --debug");
    });
}
}
