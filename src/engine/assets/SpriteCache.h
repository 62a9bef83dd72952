#pragma once

#include "engine/draw/DrawList.h"

#include <map>
#include <string>

namespace Engine
{
class Sprite;

// The pixels of the sprites that have been drawn lately. A sprite comes in levels of falling density: three are
// baked, and each of the others is the level before it, halved.
class SpriteCache
{
public:
    explicit SpriteCache(std::string folder) : m_Folder(std::move(folder)) {}

    // The smallest picture that stays sharp at so many device pixels to the design pixel.
    // None if its file is missing or damaged, which is logged.
    const std::shared_ptr<const Bitmap>& Pixels(const Sprite& sprite, float density);
    void Trim();

private:
    using Key = std::pair<const Sprite*, int>;

    struct Entry
    {
        std::shared_ptr<const Bitmap> bitmap;
        std::int64_t lastDrawn = 0;
    };

    Bitmap Decode(const Sprite& sprite, int level) const;

    std::string m_Folder;
    std::map<Key, Entry> m_Entries;
    std::size_t m_Bytes = 0;
    std::int64_t m_Frame = 0;
};
}
