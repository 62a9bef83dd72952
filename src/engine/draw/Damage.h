#pragma once

#include "engine/draw/DrawList.h"

namespace Engine
{
// A few separate rectangles outside which the two lists give the same picture.
std::vector<Rect> FindDamage(const DrawList& before, const DrawList& after);
}
