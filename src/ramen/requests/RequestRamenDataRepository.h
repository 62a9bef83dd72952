#pragma once

#include "foundation/data/RamenData.h"

namespace Kettlemoor
{
// Every request that anybody will ever make.
class IRequestRamenDataRepository
{
public:
    virtual ~IRequestRamenDataRepository() = default;

    virtual const std::vector<RequestRamenData>& dataList() const = 0;
    // Null for an id that names no request.
    virtual const RequestRamenData* Get(int requestRamenDataId) const = 0;
    // Each request once, in the list's own order.
    virtual std::vector<RequestRamenData> Get(const std::vector<int>& requestRamenDataIds) const = 0;
};

class RequestRamenDataRepository : public IRequestRamenDataRepository
{
public:
    explicit RequestRamenDataRepository(std::vector<RequestRamenData> dataList) : m_DataList(std::move(dataList)) {}

    const std::vector<RequestRamenData>& dataList() const override { return m_DataList; }
    const RequestRamenData* Get(int requestRamenDataId) const override;
    std::vector<RequestRamenData> Get(const std::vector<int>& requestRamenDataIds) const override;

private:
    std::vector<RequestRamenData> m_DataList;
};
}
