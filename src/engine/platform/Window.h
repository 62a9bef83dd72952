#pragma once

#include "engine/draw/DrawList.h"

#include <optional>
#include <string>

namespace Engine
{
class Sprite;

// The game's resizable window. It stays hidden until it has a picture.
class Window
{
public:
    struct Options
    {
        std::string title;
        // With none, the design's shape, as large as suits the desktop.
        std::optional<Vec2> size;
    };

    // Throws if there is no display.
    explicit Window(const Options& options);
    ~Window();

    // In device pixels, of which a dense screen has several to each of the points that the mouse moves in.
    Vec2 Size() const;
    Vec2 PixelsPerPoint() const;
    // In hertz.
    int RefreshRate() const;

    void SetIcon(const Sprite& sprite);

    // Does nothing, and says false, if that is what the window shows already.
    bool Show(const DrawList& list);
    // The system has thrown the picture away.
    void Invalidate() { m_Shown.clear(); }

private:
    struct Native;

    std::unique_ptr<Native> m_Native;
    DrawList m_Shown;
    bool m_HasAppeared = false;
};
}
