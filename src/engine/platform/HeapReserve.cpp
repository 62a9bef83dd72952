#include "engine/platform/HeapReserve.h"

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace Engine
{
namespace
{
using namespace std::chrono_literals;

// The shop's first few frames take the most, and have no time to spare: ten mebibytes in a small window.
constexpr std::size_t s_ReservedBytes = 11 << 20;
constexpr std::ptrdiff_t s_SmallestPage = 4 << 10;
constexpr auto s_ShareOfFrame = 8ms;
}

HeapReserve::HeapReserve()
{
    // Or a large block would have pages of its own, which go back to the system with it.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    // Or each thread would have a heap of its own, and keep what it once needed.
    mallopt(M_ARENA_MAX, 1);
}

void HeapReserve::TopUp(Clock::time_point frameStart)
{
    // Freed again at once, this is the room that the next large blocks will be cut from.
    const auto room = std::make_unique_for_overwrite<char[]>(s_ReservedBytes);
    char* const end = room.get() + s_ReservedBytes;
    char* page = std::clamp(m_Reached, room.get(), end, std::less());
    while (end - page >= s_SmallestPage && Clock::now() - frameStart < s_ShareOfFrame)
    {
        *static_cast<volatile char*>(page) = 0;
        m_Reached = page += s_SmallestPage;
    }
}
}
