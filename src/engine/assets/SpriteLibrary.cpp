/*
 * Builds the table of sprites from the index files when constructed and answers lookups by name.
 * Add checks a line and stores its measures; no pixels are read here. Each sprite is given a
 * pointer to this library's cache, through which it later draws, so the library must stay where it
 * is and outlive its sprites' use.
 */
#include "engine/assets/SpriteLibrary.h"

#include "engine/core/ContentError.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

#include <fmt/core.h>

namespace Engine
{
namespace
{
// The name, the size, the pivot, and the left, top, right and bottom borders.
constexpr std::size_t s_WordsPerLine = 9;
}

SpriteLibrary::SpriteLibrary(const std::string& folder) : m_Cache(folder)
{
    for (const std::string& path : Files::List(folder + "/index", ".txt"))
    {
        const std::string index = Files::Read(path);
        int number = 0;
        // The lines are views into the index text, which lives until the loop ends; Add copies the
        // name it keeps.
        for (const std::string_view line : Split(index, '\n'))
            Add(line, fmt::format("{}:{}", path, ++number));
    }
}

const Sprite* SpriteLibrary::Find(std::string_view name) const
{
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : &found->second;
}

const Sprite& SpriteLibrary::Get(std::string_view name, const std::string& where) const
{
    const Sprite* const sprite = Find(name);
    if (!sprite)
        throw ContentError(where, fmt::format("there is no sprite {}", name));
    return *sprite;
}

bool SpriteLibrary::HasAtlas(std::string_view atlas) const
{
    // The slash keeps atlas "Button" from matching "Buttons/Round". As the map is sorted, the
    // first name not below the prefix belongs to the atlas if any does.
    const std::string prefix = fmt::format("{}/", atlas);
    const auto first = m_Sprites.lower_bound(prefix);
    return first != m_Sprites.end() && first->first.starts_with(prefix);
}

void SpriteLibrary::Add(std::string_view indexLine, const std::string& where)
{
    const std::vector<std::string_view> words = Split(indexLine);
    if (words.size() != s_WordsPerLine)
        throw ContentError(where, "a sprite needs a name, a size, a pivot and four borders");
    const auto number = [&](int at) {
        // Indexing relies on the word count checked above.
        if (const std::optional<float> value = ParseFloat(words[at]))
            return *value;
        throw ContentError(where, fmt::format("\"{}\" is not a number", words[at]));
    };

    Sprite sprite;
    sprite.m_Name = words[0];
    sprite.m_Size = {number(1), number(2)};
    sprite.m_Pivot = {number(3), number(4)};
    // The file gives left, top, right, bottom as words 5 to 8, while the fields are declared from
    // the top clockwise.
    sprite.m_Slice = {.top = number(6), .right = number(7), .bottom = number(8), .left = number(5)};
    sprite.m_Cache = &m_Cache;
    // Sprite::Draw divides by the size, so an empty one must not get in.
    if (Rect::At({}, sprite.m_Size).IsEmpty())
        throw ContentError(where, sprite.m_Name + " has no size");
    // Map entries do not move when others are added, so pointers to sprites, which the cache also
    // uses as keys, stay good.
    if (!m_Sprites.emplace(sprite.m_Name, sprite).second)
        throw ContentError(where, sprite.m_Name + " is also in another sheet, or twice in this one");
}
}
