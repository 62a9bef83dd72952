#pragma once

#include "framework/modals/Dialog.h"
#include "title/language/LanguageView.h"

namespace Kettlemoor
{
class FontManager;

using LanguagePresenter = Presenter<LanguageView>;

// Lets the player choose the language. It stays on screen until the new fonts and texts are in place.
class LanguageModal : public Dialog<LanguagePresenter>
{
public:
    LanguageModal(DialogContext& context, FontManager& fontManager);

    Task<> Begin() override;
    Task<> Close() override;

private:
    void Connect(LanguageView& view) override;
    void OnBack() override { Dialog::Dismiss(); }
    void Dismiss() override { DismissAll(); }
    Task<> ChangeLanguage();

    FontManager& m_FontManager;
    // Empty for no change.
    std::string m_NextLanguage;
};
}
