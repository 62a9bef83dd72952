#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Font;

// Fonts by address, and the chain of them that all text is drawn with.
class FontLibrary
{
public:
    explicit FontLibrary(std::string assetsFolder);

    // A font is released with its last holder. An unknown address is a ContentError.
    std::shared_ptr<Font> Load(std::string_view address);
    // Each glyph comes from the first font that has it. With no chain, text takes no room and draws nothing.
    void SetChain(std::vector<std::shared_ptr<Font>> chain);
    bool HasGlyph(char32_t codePoint) const;
};
}
