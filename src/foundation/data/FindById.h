#pragma once

namespace Kettlemoor
{
// The first record of a list with this m_Id, or null.
template <class List>
auto FindById(List& list, int id) -> decltype(&*list.begin())
{
    for (auto& record : list)
    {
        if (record.m_Id == id)
            return &record;
    }
    return nullptr;
}
}
