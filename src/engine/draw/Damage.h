#pragma once

#include "engine/draw/DrawList.h"

namespace Engine
{
// A few rectangles, which may overlap, outside which the two lists give the same picture.
std::vector<Rect> FindDamage(const DrawList& before, const DrawList& after);
}
