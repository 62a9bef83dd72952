#include "ramen/requests/RequestRamenDataRepository.h"

#include "foundation/data/FindById.h"

#include <algorithm>

namespace Kettlemoor
{
const RequestRamenData* RequestRamenDataRepository::Get(int requestRamenDataId) const
{
    return FindById(m_DataList, requestRamenDataId);
}

std::vector<RequestRamenData> RequestRamenDataRepository::Get(const std::vector<int>& requestRamenDataIds) const
{
    std::vector<RequestRamenData> requests;
    for (const RequestRamenData& request : m_DataList)
        if (std::ranges::count(requestRamenDataIds, request.m_Id) > 0)
            requests.push_back(request);
    return requests;
}
}
