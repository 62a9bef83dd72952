/*
 * Finds a hint sheet by whichever integer field the member pointer names, returning the first
 * match by reference into m_DataList.
 */
#include "ramen/hint/RamenHintRepository.h"

#include <algorithm>
#include <stdexcept>

namespace Kettlemoor
{
const RamenHintData& RamenHintRepository::Find(int RamenHintData::* field, int value) const
{
    const auto found = std::ranges::find(m_DataList, value, field);
    if (found == m_DataList.end())
        throw std::invalid_argument("対象のヒントは存在しないです");
    return *found;
}
}
