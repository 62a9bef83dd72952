#pragma once

#include "engine/platform/Descriptor.h"

#include <string>

namespace Engine
{
// Keeps other processes out of a folder, until it is destroyed or this process ends in any way at all.
class FolderLock
{
public:
    // Makes the folder if need be. Throws if another holds it.
    explicit FolderLock(const std::string& folder);

private:
    Descriptor m_File;
};
}
