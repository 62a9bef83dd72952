/*
 * Finds a base by whichever integer field the member pointer names; if several entries share the
 * value, the first in the list is returned.
 */
#include "ramen/pickers/BaseRamenRecipeRepository.h"

#include <algorithm>
#include <stdexcept>

namespace Kettlemoor
{
const BaseRamenData& BaseRamenRecipeRepository::Find(int BaseRamenData::* field, int value) const
{
    const auto found = std::ranges::find(m_DataList, value, field);
    if (found == m_DataList.end())
        throw std::invalid_argument("対象のベースラーメンは存在しないです");
    return *found;
}
}
