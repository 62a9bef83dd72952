/*
 * Sets the image's sprite from a list in the template's settings, picked by index.
 */
#include "story/player/StoryBackground.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"

#include <fmt/core.h>

namespace Kettlemoor
{
void StoryBackground::Show(TimeZone timeZone)
{
    // The list starts at Sunday, so Sunday is entry 0 and the value one above it is entry 1.
    ShowEntry("m_TimeZoneBgList", static_cast<int>(timeZone) - static_cast<int>(TimeZone::Sunday));
}

std::vector<std::string_view> StoryBackground::Listed(std::string_view list) const
{
    return Engine::Split(Setting().Text(list));
}

void StoryBackground::ShowEntry(std::string_view list, int index)
{
    const std::vector<std::string_view> sprites = Listed(list);
    if (index < 0 || index >= std::ssize(sprites))
        Setting().Fail(fmt::format("{} has no entry {}", list, index));
    GetNode().As<Image>().SetSprite(sprites[index]);
}
}
