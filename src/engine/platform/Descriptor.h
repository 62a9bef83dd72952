#pragma once

#include <unistd.h>

#include <utility>

namespace Engine
{
// An open file of the operating system's, closed with its holder.
class Descriptor
{
public:
    explicit Descriptor(int number) : m_Number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_Number(other.Release()) {}
    ~Descriptor()
    {
        if (IsOpen())
            close(m_Number);
    }

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }
    // Leaves the closing to the caller.
    int Release() { return std::exchange(m_Number, -1); }

private:
    int m_Number;
};
}
