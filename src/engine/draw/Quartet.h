#pragma once

#include "engine/core/Color.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// Arithmetic on four pixels at once, in the compiler's vector types: SSE2 on a desktop, NEON on a phone.
namespace Engine::Simd
{
using Quartet = std::uint32_t __attribute__((vector_size(16)));
// Two channels of each of four pixels, with room to be multiplied by a weight.
using Channels = std::uint16_t __attribute__((vector_size(16)));
// A number for each of four pixels.
using Floats = float __attribute__((vector_size(16)));
using Integers = std::int32_t __attribute__((vector_size(16)));

inline constexpr int quartetSize = 4;
inline constexpr std::uint32_t fullWeight = 256;

inline Quartet Load(const std::uint32_t* pixels)
{
    Quartet quartet;
    std::memcpy(&quartet, pixels, sizeof quartet);
    return quartet;
}

inline void Store(std::uint32_t* pixels, Quartet quartet)
{
    std::memcpy(pixels, &quartet, sizeof quartet);
}

inline Quartet Repeat(std::uint32_t value)
{
    return Quartet{value, value, value, value};
}

// Makes a number of what is not one, too.
inline Floats Clamp(Floats values, float least, float most)
{
    const Floats raised = values > least ? values : least;
    return raised < most ? raised : most;
}

// Of numbers that are not negative, in units of a full weight.
inline Quartet ToWeights(Floats values)
{
    return Quartet(__builtin_convertvector(values * float{fullWeight} + 0.5f, Integers));
}

inline bool IsZero(Quartet values)
{
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    return (Halves(values)[0] | Halves(values)[1]) == 0;
}

inline bool IsOpaque(Quartet pixels)
{
    return IsZero(~pixels >> 24);
}

inline Channels RedAndBlue(Quartet pixels)
{
    return Channels(pixels) & 255;
}

inline Channels AlphaAndGreen(Quartet pixels)
{
    return Channels(pixels) >> 8;
}

// Rounds weighted channels back into pixels.
inline Quartet Join(Channels redAndBlue, Channels alphaAndGreen)
{
    return Quartet((redAndBlue + 128) >> 8 | ((alphaAndGreen + 128) & 0xff00));
}

inline Channels ForBothChannels(Quartet weights)
{
    return Channels(weights | weights << 16);
}

inline Quartet Fade(Quartet pixels, Quartet weights)
{
    const Channels by = ForBothChannels(weights);
    return Join(RedAndBlue(pixels) * by, AlphaAndGreen(pixels) * by);
}

inline Quartet Mix(Quartet from, Quartet to, Quartet weights)
{
    const Channels ofTo = ForBothChannels(weights);
    const Channels ofFrom = fullWeight - ofTo;
    return Join(RedAndBlue(from) * ofFrom + RedAndBlue(to) * ofTo,
                AlphaAndGreen(from) * ofFrom + AlphaAndGreen(to) * ofTo);
}

inline Quartet Over(Quartet front, Quartet back)
{
    const Channels showing = ForBothChannels(255 - (front >> 24));
    const auto dividedBy255 = [](Channels product) { return product + ((product + 128) >> 8); };
    return front + Join(dividedBy255(RedAndBlue(back) * showing), dividedBy255(AlphaAndGreen(back) * showing));
}

// A colour to multiply pixels by.
class Tint
{
public:
    explicit Tint(Color color)
    {
        const auto weight = [alpha = std::clamp(color.a, 0.f, 1.f)](float channel) {
            return static_cast<std::uint32_t>(std::clamp(channel, 0.f, 1.f) * alpha * fullWeight + 0.5f);
        };
        m_RedAndBlue = Channels(Repeat(weight(color.r) << 16 | weight(color.b)));
        m_AlphaAndGreen = Channels(Repeat(weight(1) << 16 | weight(color.g)));
    }

    Quartet operator()(Quartet pixels) const
    {
        return Join(RedAndBlue(pixels) * m_RedAndBlue, AlphaAndGreen(pixels) * m_AlphaAndGreen);
    }

private:
    Channels m_RedAndBlue;
    Channels m_AlphaAndGreen;
};
}
