#pragma once

#include "engine/platform/ScratchFolder.h"

#include <filesystem>
#include <fstream>

// A scratch folder that a test can stock.
class TemporaryFolder : public Engine::ScratchFolder
{
public:
    using ScratchFolder::Path;
    std::string Path(const std::string& name) const { return Path() + "/" + name; }

    // Makes the folders on the way, and gives the file's path.
    std::string Write(const std::string& name, std::string_view content) const
    {
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }
};
