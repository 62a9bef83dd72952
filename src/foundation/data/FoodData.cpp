/*
 * Works out a food's level from the batches cooked, and keeps the count in a stock slot within
 * bounds. From and AddCount both go through SetTotalCookCount, which recomputes the level and the
 * remainder from the total, so the three agree.
 */
#include "foundation/data/FoodData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace Kettlemoor
{
namespace
{
// The batches it takes to pass each level but the last.
constexpr std::array s_LevelUpTable{2, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 9, 10};

// Nineteen steps join twenty levels, and they add up to 109. A change to the table must change the
// header's constants too.
static_assert(s_LevelUpTable.size() + 1 == FoodSaveData::levelMax);
static_assert(std::accumulate(s_LevelUpTable.begin(), s_LevelUpTable.end(), 0) == FoodSaveData::totalLevelUpCount);
}

FoodSaveData FoodSaveData::From(int foodId, int totalCookCount)
{
    FoodSaveData data{.m_FoodId = foodId};
    data.SetTotalCookCount(totalCookCount);
    return data;
}

void FoodSaveData::SetTotalCookCount(int count)
{
    m_TotalCookCount = count;
    int rest = std::max(count, 0);
    // nextMaxCount reads m_Level, so each pass charges the level just reached. Six batches: 2 and
    // 3 pass two levels, leaving 1 at level 3 and 2 to go.
    for (m_Level = 1; !isLevelMax() && rest >= nextMaxCount(); ++m_Level)
        rest -= nextMaxCount();
    m_NextCount = isLevelMax() ? 0 : nextMaxCount() - rest;
}

void FoodSaveData::AddCount()
{
    if (m_TotalCookCount < std::numeric_limits<int>::max())
        SetTotalCookCount(m_TotalCookCount + 1);
}

int FoodSaveData::nextMaxCount() const
{
    return m_Level < levelMax ? s_LevelUpTable[std::max(m_Level, 1) - 1] : 0;
}

float FoodSaveData::levelProgress() const
{
    return isLevelMax() ? 1 : static_cast<float>(countInLevel()) / static_cast<float>(nextMaxCount());
}

void FoodStock::SetFoodData(const FoodMasterData& food)
{
    m_FoodData = food;
    m_FoodId = food.m_Id;
}

bool FoodStock::Add(int count)
{
    if (!CheckAddEnable(count))
        return false;
    m_Count += count;
    return true;
}

void FoodStock::Remove(int count)
{
    m_Count = std::max(m_Count - count, 0);
    if (m_Count == 0)
        SetFoodData(FoodMasterData::Empty());
}
}
