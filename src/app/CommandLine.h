#pragma once

#include "app/Application.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace CLI
{
class App;
}

namespace Kettlemoor
{
// The options that the game and the drive tool have in common.
struct CommandLine
{
    void AddTo(CLI::App& parser);

    std::string dataFolder;
    std::optional<Engine::Vec2> size;
    Application::Options application;
};
}
