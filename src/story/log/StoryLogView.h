#pragma once

#include "engine/ui/ScrollView.h"
#include "foundation/ViewKit.h"
#include "story/log/StoryLogData.h"

namespace Kettlemoor
{
// One line of the log. Its box grows with its text; the narrator's has neither a face nor a name.
class StoryLogContent : public Component
{
public:
    using Component::Component;

    void Set(const StoryLogData& data);
    void SetName(std::string_view tableName, std::string_view key);
    void SetText(std::string_view tableName, std::string_view key) { m_Text.Bind(tableName, key); }
    Vec2 GetSize() { return m_Text.GetNode().Size(); }
    bool CheckEnableSize(std::string_view text) { return m_Text.Fits(text); }

private:
    Image* const m_Icon = OptionalPart<Image>("m_Icon");
    Label* const m_NameText = OptionalPart<Label>("m_NameText");
    Label& m_Text = Part<Label>("m_Text");
};

class StoryLogView : public ModalViewBase
{
public:
    using ModalViewBase::ModalViewBase;

    Observable<>& onCloseObserve() { return m_CloseButton.onClickObserve(); }

    // Scrolled to the newest line.
    void Set(std::vector<StoryLogData> logDataList);
    void DestroyContents() { m_LayoutGroup.DestroyChildren(); }
    // Builds the same rows again.
    void ResetLocalize(std::string_view text);

private:
    const Prototype& TemplateFor(const StoryLogData& line) const;

    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    ScrollView& m_ScrollRect = Part<ScrollView>("m_ScrollRect");
    Node& m_LayoutGroup = Part("m_LayoutGroup");
    std::vector<StoryLogData> m_LogDataListCache;
};
}
