/*
 * Remembers the language picked in the view and applies it while the dialog closes.
 */
#include "title/language/LanguageModal.h"

#include "foundation/data/ScreenIndex.h"
#include "foundation/data/SoundNameKeys.h"
#include "foundation/text/FontManager.h"

namespace Kettlemoor
{
LanguageModal::LanguageModal(DialogContext& context, FontManager& fontManager)
    : Dialog(context, ModalIndex::Language, "LanguageModalView"), m_FontManager(fontManager)
{
}

Task<> LanguageModal::Begin()
{
    // A pick left from an earlier opening would otherwise be applied again on closing without a
    // choice.
    m_NextLanguage.clear();
    co_await Dialog::Begin();
}

Task<> LanguageModal::Close()
{
    co_await ChangeLanguage();
    co_await Dialog::Close();
}

void LanguageModal::Connect(LanguageView& view)
{
    view.onChange().Subscribe(*this, [this](const std::string& code) {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        // Stored before the pop, because Close reads it to decide whether to change anything.
        m_NextLanguage = code;
        m_Changer.Pop();
    });
}

Task<> LanguageModal::ChangeLanguage()
{
    if (!m_NextLanguage.empty())
        co_await m_FontManager.ChangeLanguage(m_NextLanguage);
}
}
