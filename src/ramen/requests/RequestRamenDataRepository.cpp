/*
 * Finds requests by id in a fixed list. The single lookup points into that list, while the other
 * returns copies.
 */
#include "ramen/requests/RequestRamenDataRepository.h"

#include "foundation/data/FindById.h"

namespace Kettlemoor
{
const RequestRamenData* RequestRamenDataRepository::Get(int requestRamenDataId) const
{
    return FindById(m_DataList, requestRamenDataId);
}

std::vector<RequestRamenData> RequestRamenDataRepository::Get(const std::vector<int>& requestRamenDataIds) const
{
    return FindAllById(m_DataList, requestRamenDataIds);
}
}
