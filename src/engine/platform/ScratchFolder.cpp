/*
 * Makes a uniquely named temporary folder and removes it on destruction unless it is to be kept.
 */
#include "engine/platform/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

namespace Engine
{
ScratchFolder::ScratchFolder() : m_Path(std::filesystem::temp_directory_path() / "brothwynne-XXXXXX")
{
    // mkdtemp writes the final name over the X's in m_Path itself.
    if (!mkdtemp(m_Path.data()))
        throw std::system_error(errno, std::generic_category(), m_Path);
}

ScratchFolder::~ScratchFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!m_IsKept)
        std::filesystem::remove_all(m_Path, ignored);
}
}
