/*
 * Holds a folder by an exclusive flock on a file inside it, for as long as the descriptor stays
 * open.
 */
#include "engine/platform/FolderLock.h"

#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace Engine
{
namespace
{
int OpenLockFile(const std::string& folder)
{
    Files::MakeFolder(folder);
    // Without O_CLOEXEC a program started from here would inherit the descriptor and could keep
    // the lock after this process ends.
    return open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}
}

FolderLock::FolderLock(const std::string& folder) : m_File(OpenLockFile(folder))
{
    if (m_File.IsOpen() && flock(m_File.Number(), LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved before building the message can change it. If the open failed, flock was never called
    // and this is the error of the open.
    const int error = errno;
    if (error == EWOULDBLOCK)
        throw std::runtime_error("the game is already running with the data folder " + folder);
    throw std::system_error(error, std::generic_category(), folder + ": cannot lock");
}
}
