#pragma once

#include "foundation/data/RamenData.h"

namespace Kettlemoor
{
// The hint sheets, one for each development. A lookup that finds none is a std::invalid_argument.
class RamenHintRepository
{
public:
    explicit RamenHintRepository(std::vector<RamenHintData> dataList) : m_DataList(std::move(dataList)) {}

    const std::vector<RamenHintData>& dataList() const { return m_DataList; }
    const RamenHintData& GetData(int ramenHintId) const { return Find(&RamenHintData::m_Id, ramenHintId); }
    const RamenHintData& GetDataByCreateRamenId(int id) const { return Find(&RamenHintData::m_CreateRamenId, id); }

private:
    const RamenHintData& Find(int RamenHintData::* field, int value) const;

    std::vector<RamenHintData> m_DataList;
};

using IRamenHintRepository = const RamenHintRepository;
}
