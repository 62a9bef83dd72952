#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace Engine
{
FolderLock::FolderLock(const std::string& folder)
    : m_File(open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
    if (m_File.IsOpen() && flock(m_File.Number(), LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    if (error == EWOULDBLOCK)
        throw std::runtime_error("the game is already running with the data folder " + folder);
    throw std::system_error(error, std::generic_category(), folder + ": cannot lock");
}
}
