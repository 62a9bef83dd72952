#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kettlemoor
{
namespace Detail
{
std::string Fill(std::string_view text, std::initializer_list<std::string> values);

template <class T>
std::string TextOf(const T& value)
{
    if constexpr (std::is_integral_v<T>)
        return std::to_string(value);
    else
        return std::string(value);
}
}

// Fills the {0}, {1} and {0:00} of a translated text with whole numbers and texts. A slip in a translation never
// throws: whatever is not a placeholder with a value stays as it is.
template <class... Args>
std::string Format(std::string_view text, const Args&... args)
{
    return Detail::Fill(text, {Detail::TextOf(args)...});
}
}
