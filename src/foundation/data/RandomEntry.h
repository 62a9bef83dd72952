#pragma once

#include "engine/core/Random.h"

#include <vector>

namespace Kettlemoor
{
// A table of ids to draw from, each as likely as its weight. An id may be in it more than once.
class RandomEntry
{
public:
    explicit RandomEntry(Engine::Random& random) : m_Random(random) {}

    void Init() { m_EntryList.clear(); }
    void Add(int id, int weight) { m_EntryList.push_back({id, weight}); }
    // Removes the first entry with this id, if any.
    void Delete(int id);

    // -1 when nothing has any weight.
    int Get() const;
    bool CheckIsEmpty() const { return m_EntryList.empty(); }
    int Count() const { return static_cast<int>(m_EntryList.size()); }
    bool Exist(int id) const;

private:
    struct EntryInfo
    {
        int m_Id;
        int m_Weight;
    };

    Engine::Random& m_Random;
    std::vector<EntryInfo> m_EntryList;
};
}
