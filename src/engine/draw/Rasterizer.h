#pragma once

#include "engine/draw/DrawList.h"

namespace Engine
{
// Draws a list in software, touching only the pixels inside the area.
void Rasterize(const DrawList& list, Bitmap& target, const Rect& area);
}
