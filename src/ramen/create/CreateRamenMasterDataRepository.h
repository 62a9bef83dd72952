#pragma once

#include "foundation/data/RamenData.h"

namespace Kettlemoor
{
// Every ramen that can be developed, with its answer.
class CreateRamenMasterDataRepository
{
public:
    explicit CreateRamenMasterDataRepository(std::vector<CreateRamenData> dataList) : m_DataList(std::move(dataList)) {}

    const std::vector<CreateRamenData>& dataList() const { return m_DataList; }
    // An id that names none is a std::invalid_argument.
    const CreateRamenData& GetCreateRamenData(int id) const;

private:
    std::vector<CreateRamenData> m_DataList;
};

using ICreateRamenMasterDataRepository = const CreateRamenMasterDataRepository;
}
