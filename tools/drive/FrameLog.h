#pragma once

#include <fstream>
#include <string>

namespace Drive
{
// A file with a line for each frame: the processor time that it took, and the memory in use after it.
class FrameLog
{
public:
    explicit FrameLog(const std::string& path);

    void BeginFrame();
    void EndFrame(std::string_view screen);

private:
    std::ofstream m_File;
    double m_FrameStart = 0;
};
}
