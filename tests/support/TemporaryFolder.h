#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// An empty folder of a test's own, removed with all that is in it.
class TemporaryFolder
{
public:
    TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "brothwynne-XXXXXX")
    {
        if (!mkdtemp(m_Path.data()))
            throw std::runtime_error("cannot make " + m_Path);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(m_Path); }

    const std::string& Path() const { return m_Path; }
    std::string Path(const std::string& name) const { return m_Path + "/" + name; }

    // Makes the folders on the way, and gives the file's path.
    std::string Write(const std::string& name, std::string_view content) const
    {
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }

private:
    std::string m_Path;
};
