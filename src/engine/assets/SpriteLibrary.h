#pragma once

#include "engine/assets/Sprite.h"

#include <map>
#include <string_view>

namespace Engine
{
// Every baked sprite, by "Atlas/Name".
class SpriteLibrary
{
public:
    // A folder that does not exist holds no sprites.
    explicit SpriteLibrary(std::string folder);

    const Sprite* Find(std::string_view name) const;
    bool HasAtlas(std::string_view atlas) const;

    // Called after each drawn frame: lets go of pixels that have not been drawn for a while, once there are too many.
    void Trim();

private:
    std::string m_Folder;
    std::map<std::string, Sprite, std::less<>> m_Sprites;
};
}
