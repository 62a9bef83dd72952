#pragma once

#include "foundation/data/StoryData.h"

namespace Kettlemoor
{
// One line of the log, as keys. The name is empty for narration.
struct StoryLogData
{
    std::string m_LocalizeTableName;
    int m_CharacterId = 0;
    std::string m_Name;
    std::string m_Text;
    TalkData::Side m_Side = TalkData::Side::Empty;

    bool operator==(const StoryLogData&) const = default;
};
}
