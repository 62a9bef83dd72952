/*
 * Measures once, at the start, how far the safe area lies inside the canvas, and sets the gaps as
 * margins.
 */
#include "framework/views/SafeAreaAdjuster.h"

#include "engine/Runtime.h"

namespace Pendral
{
void SafeAreaAdjuster::Start()
{
    const Engine::Rect screen = GetRuntime().stage.Canvas();
    const Engine::Rect safe = GetRuntime().stage.SafeArea();
    // If the canvas runs from 0 to 2400 and the safe area from 100 to 2350, the top margin is 100
    // and the bottom one 50. An edge that is not chosen gets 0.
    GetNode().EditBox().margin = {
        .top = top ? safe.y - screen.y : 0,
        .right = right ? screen.Right() - safe.Right() : 0,
        .bottom = bottom ? screen.Bottom() - safe.Bottom() : 0,
        .left = left ? safe.x - screen.x : 0,
    };
}
}
