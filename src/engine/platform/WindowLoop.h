#pragma once

namespace Engine
{
class Runtime;
class Window;

// Feeds the runtime the window's time and input, and shows what it draws, until the window is closed or the game
// asks to quit. The quit save is left to the caller.
void RunInWindow(Runtime& runtime, Window& window);
}
