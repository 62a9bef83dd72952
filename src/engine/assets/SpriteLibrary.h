#pragma once

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteCache.h"

#include <map>
#include <string_view>

namespace Engine
{
// Every baked sprite, by "Atlas/Name".
class SpriteLibrary
{
public:
    // A folder that does not exist holds no sprites.
    explicit SpriteLibrary(const std::string& folder);
    SpriteLibrary(const SpriteLibrary&) = delete;

    const Sprite* Find(std::string_view name) const;
    // As Find, but a missing one is a ContentError, laid at the door of whatever asked for it.
    const Sprite& Get(std::string_view name, const std::string& where) const;
    bool HasAtlas(std::string_view atlas) const;

    // Called after each drawn frame: lets go of pixels that have not been drawn for a while, once there are too many.
    void Trim() { m_Cache.Trim(); }

private:
    void Add(std::string_view indexLine, const std::string& where);

    SpriteCache m_Cache;
    std::map<std::string, Sprite, std::less<>> m_Sprites;
};
}
