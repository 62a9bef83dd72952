#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
// Every dish that the shop can cook. The list never changes, so pointers into it hold as long as the scene.
class FoodMasterDataRepository : public IFoodMasterDataRepository
{
public:
    explicit FoodMasterDataRepository(std::vector<FoodMasterData> masterList);

    const std::vector<FoodMasterData>& dataList() const override { return m_DataList; }
    const FoodMasterData* Get(int foodId) const override;
    std::vector<FoodMasterData> Get(const std::vector<int>& foodIdList) const override;

private:
    std::vector<FoodMasterData> m_DataList;
};
}
