#pragma once

#include <algorithm>
#include <vector>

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

// Each record that has one of these ids, once, in the list's own order.
template <class Record>
std::vector<Record> FindAllById(const std::vector<Record>& list, const std::vector<int>& ids)
{
    std::vector<Record> records;
    for (const Record& record : list)
    {
        if (std::ranges::count(ids, record.m_Id) > 0)
            records.push_back(record);
    }
    return records;
}

// The record with this id. If there is none it is made and the list is sorted, so the reference holds only until the
// next lookup.
template <class Record>
Record& FindOrAdd(std::vector<Record>& list, int Record::* idField, int id, auto makeRecord)
{
    if (const auto found = std::ranges::find(list, id, idField); found != list.end())
        return *found;
    list.push_back(makeRecord());
    std::ranges::stable_sort(list, {}, idField);
    return *std::ranges::find(list, id, idField);
}
}
