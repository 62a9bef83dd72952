/*
 * Maps a whole file read-only into memory, and unmaps it on destruction. The mapping outlasts the
 * descriptor, which is needed only in the constructor.
 */
#include "engine/platform/MappedFile.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Descriptor.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace Engine
{
MappedFile::MappedFile(const std::string& path)
{
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status;
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0)
        throw ContentError(path, std::strerror(errno));
    m_Size = status.st_size;
    // A mapping of no bytes is refused by mmap, so an empty file gets its own message first.
    if (m_Size == 0)
        throw ContentError(path, "the file is empty");
    m_Start = mmap(nullptr, m_Size, PROT_READ, MAP_PRIVATE, file.Number(), 0);
    // Throwing here means the destructor never runs, so munmap is not given a failed mapping.
    if (m_Start == MAP_FAILED)
        throw ContentError(path, std::strerror(errno));
}

MappedFile::~MappedFile()
{
    munmap(m_Start, m_Size);
}
}
