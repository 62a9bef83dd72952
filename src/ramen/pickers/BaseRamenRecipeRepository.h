/*
 * Holds the bases and looks them up by their own id or by their food id, both through Find. The
 * lookups return references into the stored list, not copies.
 */
#pragma once

#include "foundation/data/RamenData.h"

namespace Kettlemoor
{
// The soups that a development can start from. A lookup that finds none is a std::invalid_argument.
class BaseRamenRecipeRepository
{
public:
    explicit BaseRamenRecipeRepository(std::vector<BaseRamenData> dataList) : m_DataList(std::move(dataList)) {}

    const std::vector<BaseRamenData>& dataList() const { return m_DataList; }
    // References handed out earlier point into the old list and must not be used after this call.
    // It is not const, so it cannot be called through IBaseRamenRecipeRepository.
    void SetDataList(std::vector<BaseRamenData> dataList) { m_DataList = std::move(dataList); }

    const BaseRamenData& GetData(int id) const { return Find(&BaseRamenData::m_Id, id); }
    const BaseRamenData& GetBaseRamenData(int foodId) const { return Find(&BaseRamenData::m_FoodId, foodId); }

private:
    const BaseRamenData& Find(int BaseRamenData::* field, int value) const;

    std::vector<BaseRamenData> m_DataList;
};

using IBaseRamenRecipeRepository = const BaseRamenRecipeRepository;
}
