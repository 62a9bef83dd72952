/*
 * Finds fonts by address and chooses which one draws a code point. Load resolves the address
 * through the index and shares one live font per file and face. SetChain sets the order that
 * FindFont walks, and empties the glyph cache before it publishes, because cached pictures are
 * keyed by font pointers that the old chain may have been keeping alive.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/text/Font.h"

#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
std::pair<std::string, int> FileAndFaceOf(std::string_view address, const std::string& folder)
{
    const std::string index = folder + "/fonts.json";
    try
    {
        const nlohmann::json entry = nlohmann::json::parse(Files::Read(index)).at(std::string(address));
        const std::string file = entry.at("file");
        return {file.starts_with('/') ? file : folder + "/" + file, entry.value("face", 0)};
    }
    catch (const std::exception& error)
    {
        // A broken index, an unknown address and a missing "file" all end up here, so the caller
        // sees one kind of error that names the index.
        throw ContentError(index, fmt::format("no font \"{}\": {}", address, error.what()));
    }
}
}

std::shared_ptr<Font> FontLibrary::Load(std::string_view address)
{
    const auto [file, face] = FileAndFaceOf(address, m_Folder);
    if (!Files::Exists(file))
        throw ContentError(file, fmt::format("the file of the font \"{}\" is missing", address));

    // A new pair gets an empty entry, so lock gives null both for a font not loaded yet and for
    // one already released.
    std::weak_ptr<Font>& loaded = m_Loaded[{file, face}];
    std::shared_ptr<Font> font = loaded.lock();
    if (!font)
        loaded = font = std::make_shared<Font>(file, face);
    return font;
}

void FontLibrary::SetChain(std::vector<std::shared_ptr<Font>> chain, std::u32string_view ceded)
{
    if (chain == m_Chain && ceded == m_Ceded)
        return;
    m_Chain = std::move(chain);
    m_Ceded = ceded;
    m_Glyphs.Clear();
    m_OnChainChanged.Publish();
}

Font* FontLibrary::FontFor(char32_t codePoint)
{
    Font* const font = FindFont(codePoint);
    if (!font && m_ReportedMissing.find(codePoint) == std::u32string::npos)
    {
        m_ReportedMissing += codePoint;
        Log::Error(fmt::format("No font has the glyph U+{:04X}", static_cast<std::uint32_t>(codePoint)));
    }
    return font;
}

Font* FontLibrary::FindFont(char32_t codePoint) const
{
    // A ceded code point starts the search at index 1, so a chain of one font yields none for it.
    const bool isCeded = m_Ceded.find(codePoint) != std::u32string::npos;
    for (std::size_t i = isCeded ? 1 : 0; i < m_Chain.size(); ++i)
        if (m_Chain[i]->Has(codePoint))
            return m_Chain[i].get();
    return nullptr;
}
}
