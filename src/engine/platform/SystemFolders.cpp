/*
 * Works out where a program's files belong from the environment and from where the executable
 * lies. Nothing is created on disk, and a folder that cannot be worked out ends in an exception.
 */
#include "engine/platform/SystemFolders.h"

#include "engine/core/ContentError.h"

#include <cstdlib>
#include <filesystem>

namespace Engine::SystemFolders
{
namespace
{
namespace Fs = std::filesystem;

Fs::path FromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    // An unset variable becomes an empty path, which is not absolute, so UserFolder moves on to
    // its next choice.
    return value ? value : "";
}

// By the XDG rules, a variable that holds a relative path counts as unset.
Fs::path UserFolder(const char* variable, std::string_view underHome)
{
    if (const Fs::path chosen = FromEnvironment(variable); chosen.is_absolute())
        return chosen;
    if (const Fs::path home = FromEnvironment("HOME"); home.is_absolute())
        return home / underHome;
    throw std::runtime_error("there is no home folder to keep the game's files in");
}
}

std::string Assets(std::string_view program)
{
    // For an executable /opt/x/bin/game, the candidates are /opt/x/bin/assets and
    // /opt/x/share/<program>/assets. The installed one is tried first and wins if both exist.
    const Fs::path beside = Fs::read_symlink("/proc/self/exe").parent_path();
    const Fs::path built = beside / "assets";
    const Fs::path installed = beside.parent_path() / "share" / program / "assets";
    for (const Fs::path& folder : {installed, built})
    {
        if (Fs::is_directory(folder))
            return folder;
    }
    throw ContentError(built, "the assets are not here, nor in " + installed.string());
}

std::string Data(std::string_view program)
{
    return UserFolder("XDG_DATA_HOME", ".local/share") / program;
}

std::string Cache(std::string_view program)
{
    return UserFolder("XDG_CACHE_HOME", ".cache") / program;
}
}
