#pragma once

#include "engine/reactive/Subject.h"
#include "engine/text/GlyphCache.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Font;

// Fonts by their addresses in fonts.json, and the chain of them that all text is drawn with.
class FontLibrary
{
public:
    explicit FontLibrary(std::string assetsFolder) : m_Folder(std::move(assetsFolder)) {}

    // A font is released with its last holder. An unknown address or a missing file is a ContentError.
    std::shared_ptr<Font> Load(std::string_view address);

    // Each glyph comes from the first font that has it. With no chain, text takes no room and draws nothing.
    // The first font leaves the code points in `ceded` to the others.
    void SetChain(std::vector<std::shared_ptr<Font>> chain, std::u32string_view ceded = {});
    bool HasChain() const { return !m_Chain.empty(); }
    Observable<>& onChainChanged() { return m_OnChainChanged; }

    bool HasGlyph(char32_t codePoint) const { return FindFont(codePoint) != nullptr; }
    // Valid until the chain changes. If no font has the glyph there is none, and that is logged once.
    Font* FontFor(char32_t codePoint);
    GlyphCache& Glyphs() { return m_Glyphs; }

private:
    Font* FindFont(char32_t codePoint) const;

    std::string m_Folder;
    // By file and face, which several addresses may share.
    std::map<std::pair<std::string, int>, std::weak_ptr<Font>> m_Loaded;
    std::vector<std::shared_ptr<Font>> m_Chain;
    std::u32string m_Ceded;
    Subject<> m_OnChainChanged;
    GlyphCache m_Glyphs;
    std::u32string m_ReportedMissing;
};
}
