#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
// An element of a template or a clip file. Reading an attribute that is malformed is a ContentError naming the
// file and line; one that is absent gives the fallback.
struct Element
{
    struct Attribute
    {
        std::string name;
        std::string value;
        // Kept so that a misspelt attribute, which nothing reads, can be reported.
        mutable bool wasRead = false;
    };

    static Element Load(const std::string& path);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string_view Text(std::string_view name, std::string_view fallback = {}) const;
    float Number(std::string_view name, float fallback = 0) const;
    int Integer(std::string_view name, int fallback = 0) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    std::vector<float> Numbers(std::string_view name) const;
    // Two numbers, or one for both.
    Vec2 Pair(std::string_view name, Vec2 fallback = {}) const;
    Insets Sides(std::string_view name) const;
    Color Colour(std::string_view name, Color fallback = {}) const;

    // The position of the attribute's word among the words, as an enumerator.
    template <class Enum>
    Enum Choice(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) const
    {
        return Has(name) ? static_cast<Enum>(IndexOfWord(name, words)) : fallback;
    }

    void Set(std::string_view name, std::string_view value);
    void Remove(std::string_view name);

    [[noreturn]] void Fail(const std::string& problem) const;
    // Attributes that begin with "m_" are the game's, to read when it likes.
    void FailOnUnreadAttribute() const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    // "file:line".
    std::string where;

private:
    const Attribute* Find(std::string_view name) const;
    int IndexOfWord(std::string_view name, std::initializer_list<std::string_view> words) const;
    [[noreturn]] void FailOnValue(std::string_view name, std::string_view wanted) const;
};
}
