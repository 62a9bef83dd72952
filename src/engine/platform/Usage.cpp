/*
 * Takes both figures from the kernel.
 */
#include "engine/platform/Usage.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

namespace Engine::Usage
{
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double ResidentMebibytes()
{
    double mappedPages = 0;
    double residentPages = 0;
    // The second number is the resident size in pages. If the file cannot be read, it stays 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}
}
