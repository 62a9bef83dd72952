#pragma once

#include <chrono>

namespace Engine
{
// The system hands out a page of memory only when it is first written to, and on some machines that costs more than
// decoding a picture into it. So the heap is made to keep what is freed, and to have room for a new screen's pictures
// already written to, in the time that easy frames have to spare. One is enough for a process.
class HeapReserve
{
public:
    using Clock = std::chrono::steady_clock;

    HeapReserve();

    // Makes up for what has been used, unless the frame that began then has taken long enough already.
    void TopUp(Clock::time_point frameStart);

private:
    // The heap grows upwards, and has been written to as far as this.
    char* m_Reached = nullptr;
};
}
