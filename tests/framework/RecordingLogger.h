/*
 * Keeps a copy of each logged line, in order, for tests to compare.
 */
#pragma once

#include "framework/services/ILogger.h"

#include <vector>

struct RecordingLogger : Pendral::ILogger
{
    void Log(std::string_view log) override { lines.emplace_back(log); }

    std::vector<std::string> lines;
};
