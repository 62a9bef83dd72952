#pragma once

#include <string>

namespace Engine
{
// A new, empty folder among the system's temporary files. It is removed with all that it holds.
class ScratchFolder
{
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return m_Path; }
    // Leaves it behind after all, for someone to look into.
    void Keep() { m_IsKept = true; }

private:
    std::string m_Path;
    bool m_IsKept = false;
};
}
