#pragma once

#include "foundation/ViewKit.h"

namespace Kettlemoor
{
class LanguageView : public ClosableView<ModalViewBase>
{
public:
    explicit LanguageView(Node& node);

    // The locale code that was picked.
    Observable<std::string>& onChange() { return m_OnChange; }

    Task<> Open() override;

private:
    struct LanguageButton : Component
    {
        explicit LanguageButton(Node& node);

        ButtonBase& m_Button = GetNode().As<ButtonBase>();
        Node& m_EnableIcon = Part("m_EnableIcon");
        // The codes that it stands for. A tap picks the first.
        std::vector<std::string_view> m_LanguageList;
    };

    std::vector<LanguageButton*> m_LanguageButtonList = AttachAll<LanguageButton>("LanguageButton");
    Subject<std::string> m_OnChange;
};
}
