#pragma once

#include "engine/draw/DrawList.h"

#include <string>

namespace Engine
{
Bitmap ReadPng(const std::string& path);
// The bytes of the file. Any thread may ask for them.
std::string EncodePng(const Bitmap& bitmap);
void WritePng(const std::string& path, const Bitmap& bitmap);
}
