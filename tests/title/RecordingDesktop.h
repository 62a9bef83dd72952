/*
 * Records each address it is asked to open, in order, and reports success without opening
 * anything.
 */
#pragma once

#include "engine/platform/IDesktop.h"

#include <vector>

struct RecordingDesktop : Engine::NoDesktop
{
    bool Open(const std::string& address) override
    {
        opened.push_back(address);
        return true;
    }

    std::vector<std::string> opened;
};
