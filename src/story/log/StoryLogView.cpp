/*
 * Builds the log's rows from keys, each copied from the template for its line's side. Set keeps
 * the keys, so ResetLocalize can pass them back through Set and bind the text afresh.
 */
#include "story/log/StoryLogView.h"

#include "engine/core/Log.h"
#include "engine/scene/Prototype.h"
#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
void StoryLogContent::Set(const StoryLogData& data)
{
    // The narrator's row has no icon, and an id of 0 means there is no face to load.
    if (m_Icon && data.m_CharacterId > 0)
        LoadUtility::LoadCustomerIcon(*m_Icon, data.m_CharacterId);
    if (!data.m_Name.empty())
        SetName("CharName", data.m_Name);
    SetText(data.m_LocalizeTableName, data.m_Text);
}

void StoryLogContent::SetName(std::string_view tableName, std::string_view key)
{
    if (m_NameText)
        m_NameText->Bind(tableName, key);
}

void StoryLogView::Set(std::vector<StoryLogData> logDataList)
{
    // Set takes its list by value, so ResetLocalize passes a copy of this cache and the move does
    // not empty its own source.
    m_LogDataListCache = std::move(logDataList);
    DestroyContents();
    for (const StoryLogData& line : m_LogDataListCache)
        TemplateFor(line).Copy<StoryLogContent>(m_LayoutGroup).Set(line);
    m_ScrollRect.SetVerticalNormalizedPosition(0);
}

void StoryLogView::ResetLocalize(std::string_view text)
{
    Engine::Log::Debug("StoryLogView ResetLocalize : {}", text);
    Set(m_LogDataListCache);
}

const Prototype& StoryLogView::TemplateFor(const StoryLogData& line) const
{
    switch (line.m_Side)
    {
    case TalkData::Side::Center:
        return Part<Prototype>("m_CenterLogTemplate");
    case TalkData::Side::Right:
        return Part<Prototype>("m_RightLogTemplate");
    case TalkData::Side::Left:
        return Part<Prototype>("m_LeftLogTemplate");
    // Side::Empty, the default in StoryLogData, ends here too.
    default:
        throw std::invalid_argument(fmt::format("不明なサイド値が指定されています {} {} {}",
                                                static_cast<int>(line.m_Side), line.m_Name, line.m_Text));
    }
}
}
