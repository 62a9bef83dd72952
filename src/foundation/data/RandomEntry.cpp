/*
 * Keeps a weighted list of ids, from which one can be drawn, removed or looked up.
 */
#include "foundation/data/RandomEntry.h"

#include "foundation/data/FindById.h"

#include <algorithm>

namespace Kettlemoor
{
void RandomEntry::Delete(int id)
{
    const auto entry = std::ranges::find(m_EntryList, id, &EntryInfo::m_Id);
    if (entry != m_EntryList.end())
        m_EntryList.erase(entry);
}

int RandomEntry::Get() const
{
    int total = 0;
    for (const EntryInfo& entry : m_EntryList)
        total += entry.m_Weight;

    int draw = m_Random.Range(0, total);
    // Each entry covers a stretch as long as its weight. With id 7 weighing 2 and id 9 weighing 3,
    // a draw of 4 passes 7, shrinks to 2 and lands on 9.
    for (const EntryInfo& entry : m_EntryList)
    {
        if (draw < entry.m_Weight)
            return entry.m_Id;
        draw -= entry.m_Weight;
    }
    return -1;
}

bool RandomEntry::Exist(int id) const
{
    return FindById(m_EntryList, id) != nullptr;
}
}
