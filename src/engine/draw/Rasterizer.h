#pragma once

#include "engine/draw/DrawList.h"

namespace Engine
{
// Draws a list in software, in place of what was inside the area. No other pixel is touched.
void Rasterize(const DrawList& list, Bitmap& target, const Rect& area);
}
