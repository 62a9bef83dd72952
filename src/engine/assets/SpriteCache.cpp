/*
 * Keeps decoded sprite pixels by sprite and density level, within a memory budget. Pixels chooses
 * the level, decodes it on first request and stamps the entry with the current frame. Trim moves
 * the frame count on and, when over budget, drops the entries drawn longest ago. Levels without a
 * folder are made by halving the one before.
 */
#include "engine/assets/SpriteCache.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/platform/ImageFiles.h"

#include <algorithm>

namespace Engine
{
namespace
{
struct Level
{
    float density;
    // None for a level that is made by halving.
    const char* folder = nullptr;
};

// Densities must fall from first to last for LevelFor, and the first needs a folder, since Decode
// falls back on the level before.
constexpr Level s_Levels[] = {{4.f / 3, "high"}, {2.f / 3, "middle"}, {1.f / 2, "low"},
                              {1.f / 4},         {1.f / 8},           {1.f / 16}};
// A button that swells under the finger is not worth four times the pixels.
constexpr float s_MostEnlargement = 1.16f;
constexpr std::size_t s_BudgetBytes = 20 << 20;
// The pictures of a looping animation come round again within this many frames.
constexpr int s_FramesInUse = 120;

int LevelFor(float density)
{
    int level = std::size(s_Levels) - 1;
    // Climbs from the smallest level until one suffices. For 0.28, 1/4 will do as it reaches 0.29;
    // for 0.3 it takes 1/2. Beyond the largest it stays at level 0.
    while (level > 0 && s_Levels[level].density * s_MostEnlargement < density)
        --level;
    return level;
}

std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    constexpr std::uint32_t everyOtherByte = 0x00ff00ff;
    const auto channels = [=](int shift) {
        const auto of = [=](std::uint32_t pixel) { return pixel >> shift & everyOtherByte; };
        // Works on two channels at once, each with 16 bits of room: four times 255 plus 2 is 1022,
        // so no sum spills into its neighbour. The 2 rounds to nearest, and the mask clears bits
        // shifted down from the upper channel.
        return ((of(a) + of(b) + of(c) + of(d) + 0x00020002) >> 2 & everyOtherByte) << shift;
    };
    return channels(0) | channels(8);
}

Bitmap Halved(const Bitmap& whole)
{
    // Rounded up, so an odd last row or column is kept and averaged with itself: 5 pixels become
    // 3.
    Bitmap half{(whole.width + 1) / 2, (whole.height + 1) / 2};
    half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < whole.height; y += 2)
    {
        const std::uint32_t* upper = &whole.pixels[y * whole.width];
        const std::uint32_t* lower = y + 1 < whole.height ? upper + whole.width : upper;
        for (int left = 0; left < whole.width; left += 2)
        {
            const int right = std::min(left + 1, whole.width - 1);
            half.pixels.push_back(Average(upper[left], upper[right], lower[left], lower[right]));
        }
    }
    return half;
}

std::size_t BytesOf(const std::shared_ptr<const Bitmap>& bitmap)
{
    return bitmap ? bitmap->pixels.size() * sizeof(std::uint32_t) : 0;
}
}

const std::shared_ptr<const Bitmap>& SpriteCache::Pixels(const Sprite& sprite, float density)
{
    const int level = LevelFor(density);
    const auto [found, isNew] = m_Entries.try_emplace({&sprite, level});
    Entry& entry = found->second;
    // An entry whose decoding failed stays with no bitmap, so the file is not tried and logged
    // again on every draw.
    if (isNew)
    {
        Log::Guard([&] { entry.bitmap = std::make_shared<const Bitmap>(Decode(sprite, level)); });
        m_Bytes += BytesOf(entry.bitmap);
    }
    entry.lastDrawn = m_Frame;
    // Refers into the map, so it holds only until Trim erases the entry.
    return entry.bitmap;
}

void SpriteCache::Trim()
{
    ++m_Frame;
    while (m_Bytes > s_BudgetBytes)
    {
        const auto oldest = std::ranges::min_element(m_Entries, {}, [](auto& pair) { return pair.second.lastDrawn; });
        // Stays over budget rather than drop pictures still in use, which would be decoded again
        // almost at once. If the oldest is this recent, so are the rest.
        if (m_Frame - oldest->second.lastDrawn <= s_FramesInUse)
            return;
        m_Bytes -= BytesOf(oldest->second.bitmap);
        m_Entries.erase(oldest);
    }
}

Bitmap SpriteCache::Decode(const Sprite& sprite, int level) const
{
    if (const char* folder = s_Levels[level].folder)
        return ReadPng(fmt::format("{}/{}/{}.png", m_Folder, folder, sprite.Name()));
    // Reuses the larger level if it is held. Otherwise the recursion goes up to a level with a
    // folder, and the steps between are not stored.
    const auto larger = m_Entries.find({&sprite, level - 1});
    if (larger != m_Entries.end() && larger->second.bitmap)
        return Halved(*larger->second.bitmap);
    return Halved(Decode(sprite, level - 1));
}
}
