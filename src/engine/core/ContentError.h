#pragma once

#include <stdexcept>
#include <string>

namespace Engine
{
// A missing or malformed asset or setting. The message begins with where: a file, or "file:line".
class ContentError : public std::runtime_error
{
public:
    ContentError(const std::string& where, const std::string& problem) : runtime_error(where + ": " + problem) {}
};
}
