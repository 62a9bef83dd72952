#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// An image that shows one of the stories' places. Its template lists them by id, and the shop by weekday.
class StoryBackground : public Component
{
public:
    using Component::Component;

    bool Has(int bgId) const { return bgId >= 0 && bgId < std::ssize(Listed("m_BgList")); }
    void Show(int bgId) { ShowEntry("m_BgList", bgId); }
    void Show(TimeZone timeZone);

private:
    std::vector<std::string_view> Listed(std::string_view list) const;
    void ShowEntry(std::string_view list, int index);
};
}
