/*
 * Writes a CSV header and then a row for each EndFrame(), timed from the last BeginFrame(), which
 * must run on the same thread.
 */
#include "drive/FrameLog.h"

#include "engine/platform/Usage.h"

#include <fmt/core.h>

namespace Drive
{
FrameLog::FrameLog(const std::string& path) : m_File(path)
{
    // A file that did not open fails here too.
    if (!(m_File << "milliseconds,mebibytes,screen\n"))
        throw std::runtime_error("cannot write " + path);
}

void FrameLog::BeginFrame()
{
    m_FrameStart = Engine::Usage::ThreadMilliseconds();
}

void FrameLog::EndFrame(std::string_view screen)
{
    const double taken = Engine::Usage::ThreadMilliseconds() - m_FrameStart;
    m_File << fmt::format("{:.3f},{:.1f},{}\n", taken, Engine::Usage::ResidentMebibytes(), screen);
}
}
