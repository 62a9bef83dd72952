#pragma once

#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace Engine
{
class FontLibrary;
class StringTables;
}

namespace Kettlemoor
{
// Gives all text the base font and the fallbacks of the current language, and carries out the player's change of
// language. It lasts as long as the application; each scene loads the fonts and lets them go.
class FontManager : public Owner
{
public:
    FontManager(Engine::FontLibrary& fonts, Engine::StringTables& strings);

    Task<> InitFont();
    // The fonts change first, so that no text is drawn without its glyphs.
    Task<> ChangeLanguage(std::string language);
    void FontDispose();

    // The addresses of a locale's fonts, in the order in which a glyph is looked for.
    static std::vector<std::string> AddressesFor(std::string_view locale);

private:
    void SetDynamicFont(std::string_view locale);

    Engine::FontLibrary& m_Fonts;
    Engine::StringTables& m_Strings;
    std::string m_Language;
};
}
