/*
 * Keeps a copy of each logged line in order, so that a test can search the joined text.
 */
#pragma once

#include "framework/services/ILogger.h"

#include <fmt/format.h>

#include <vector>

struct RecordingLogger : Pendral::ILogger
{
    void Log(std::string_view log) override { lines.emplace_back(log); }
    std::string Text() const { return fmt::format("{}\n", fmt::join(lines, "\n")); }

    std::vector<std::string> lines;
};
