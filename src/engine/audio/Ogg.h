#pragma once

#include <string>

namespace Engine
{
// An Ogg Vorbis file's length in seconds, from its first and last pages. Any other file is a ContentError.
float ReadOggLength(const std::string& path);
}
