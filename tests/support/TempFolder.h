/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it on
 * destruction, so its paths hold only as long as the object.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// An empty folder of a test's own, removed with all that it holds.
class TempFolder
{
public:
    TempFolder() : m_Path(std::filesystem::temp_directory_path() / "brothwynne-XXXXXX")
    {
        // mkdtemp replaces the X's in place, so m_Path then holds the real name. On failure it
        // returns null and sets errno.
        if (!mkdtemp(m_Path.data()))
            throw std::system_error(errno, std::generic_category(), m_Path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(m_Path); }

    const std::string& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};
