#pragma once

#include "engine/draw/DrawList.h"

#include <string>

namespace Engine
{
Bitmap ReadPng(const std::string& path);
void WritePng(const std::string& path, const Bitmap& bitmap);
}
