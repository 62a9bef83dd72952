#pragma once

#include <deque>
#include <optional>

namespace Kettlemoor
{
// Notices of one kind waiting their turn. Their wait runs only while they are given time.
template <class Entry>
class NoticeQueue
{
public:
    static constexpr float waitSecondMax = 2.5f;

    explicit NoticeQueue(float firstWaitSecond = 1) : m_FirstWaitSecond(firstWaitSecond) {}

    bool IsEmpty() const { return m_Entries.empty(); }

    void Add(Entry entry)
    {
        if (IsEmpty())
            m_WaitSecond = m_FirstWaitSecond;
        m_Entries.push_back(std::move(entry));
    }

    // Gives the entry that has fallen due, if any.
    std::optional<Entry> Advance(float seconds)
    {
        if (IsEmpty())
            return std::nullopt;
        m_WaitSecond -= seconds;
        if (m_WaitSecond > 0)
            return std::nullopt;
        m_WaitSecond = waitSecondMax;
        Entry due = std::move(m_Entries.front());
        m_Entries.pop_front();
        return due;
    }

private:
    std::deque<Entry> m_Entries;
    float m_FirstWaitSecond;
    float m_WaitSecond = 0;
};
}
