/*
 * Works out a sound's length without decoding it, by dividing the sample count in the last page by
 * the sample rate in the Vorbis header.
 */
#include "engine/audio/Ogg.h"

#include "engine/core/ContentError.h"
#include "engine/platform/MappedFile.h"

#include <cstdint>

namespace Engine
{
namespace
{
using namespace std::string_view_literals;

constexpr std::string_view s_VorbisHeader = "\1vorbis";
// Counted from the start of the mark above: its 7 bytes, a 4 byte version and 1 byte for the
// channels come before the rate.
constexpr std::size_t s_RateOffset = 12;
// A page begins with the format's mark and version, then flags, then how many samples have gone by at its end.
constexpr std::string_view s_PageMark = "OggS\0"sv;
constexpr std::size_t s_SampleCountOffset = 6;
constexpr std::size_t s_PageHeaderSize = 27;
constexpr char s_LastPageFlag = 4;

std::uint64_t LittleEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    // Goes from the last byte, the highest, to the first: 44 AC 00 00 in hex gives 0xAC44, which
    // is 44100.
    for (std::size_t at = bytes.size(); at-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at]);
    return value;
}
}

float ReadOggLength(const std::string& path)
{
    const MappedFile mapped(path);
    const std::string_view file = mapped.Bytes();
    const std::size_t header = file.find(s_VorbisHeader);
    const std::size_t lastPage = file.rfind(s_PageMark);
    // A missing header is npos, which also fails the comparison. Past this check, every offset
    // read below lies inside the file.
    if (!file.starts_with(s_PageMark) || header >= lastPage || lastPage + s_PageHeaderSize > file.size())
        throw ContentError(path, "not an Ogg Vorbis file");

    const std::uint64_t rate = LittleEndian(file.substr(header + s_RateOffset, 4));
    // The flags follow the mark directly. Without the last-page flag, the end of the file is
    // missing and the count would be too low.
    if (rate == 0 || !(file[lastPage + s_PageMark.size()] & s_LastPageFlag))
        throw ContentError(path, "the sound is damaged or cut short");
    // For example, 441000 samples at a rate of 44100 last 10 seconds.
    return static_cast<float>(LittleEndian(file.substr(lastPage + s_SampleCountOffset, 8))) / static_cast<float>(rate);
}
}
