/*
 * Completes the dish records once, at construction, and then looks them up by id.
 */
#include "kitchen/foods/FoodMasterDataRepository.h"

#include "foundation/data/FindById.h"

namespace Kettlemoor
{
namespace
{
constexpr std::size_t s_NeedFoodCount = 2;
}

FoodMasterDataRepository::FoodMasterDataRepository(std::vector<FoodMasterData> masterList)
    : m_DataList(std::move(masterList))
{
    for (FoodMasterData& food : m_DataList)
    {
        food.m_Name = food.m_NameKey;
        food.m_Explain = food.m_ExplainKey;
        // Gives each dish exactly two needed foods: a list of one gains a default entry, and
        // anything past the second is cut.
        food.m_NeedFoodList.resize(s_NeedFoodCount);
    }
}

const FoodMasterData* FoodMasterDataRepository::Get(int foodId) const
{
    return FindById(m_DataList, foodId);
}

std::vector<FoodMasterData> FoodMasterDataRepository::Get(const std::vector<int>& foodIdList) const
{
    return FindAllById(m_DataList, foodIdList);
}
}
