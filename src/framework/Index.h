#pragma once

#include <type_traits>

namespace Pendral
{
// The number of a menu or a dialog. The game names them with enumerations of its own, which convert to this.
struct Index
{
    constexpr Index(int number) : value(number) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    constexpr Index(Enum name) : value(static_cast<int>(name))
    {
    }

    friend constexpr bool operator==(Index, Index) = default;

    int value;
};

namespace MenuDefine
{
inline constexpr int emptyIndex = -1;
}

namespace ModalDefine
{
inline constexpr int emptyIndex = -1;
}
}
