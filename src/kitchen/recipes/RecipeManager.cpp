/*
 * Answers what can be cooked, what is listed and what is new by combining each food's master data
 * with the player's record of it. Cooking a batch or gaining a recipe changes a record, announces
 * what that unlocked and then works out the new flag again. Lookups go through Record, which adds
 * a missing record, so even a question can lengthen the list.
 */
#include "kitchen/recipes/RecipeManager.h"

#include "foundation/data/FindById.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
bool IsUnused(const NeedFood& needFood)
{
    // A need with the empty id asks for nothing and counts as met.
    return needFood.m_Id == FoodMasterData::emptyId;
}

std::pair<bool, int> BookOrder(const RecipeViewData& entry)
{
    // False sorts before true, so the negated flag puts cookable foods first; within each group
    // its own sort number decides.
    return {!entry.m_Enable, entry.m_Enable ? entry.m_MasterData.m_OpenSort : entry.m_MasterData.m_UnopenSort};
}
}

bool RecipeManager::CheckEnableCook(int foodId)
{
    const FoodMasterData* const food = m_FoodMasterDataRepository.Get(foodId);
    // An id without master data cannot be cooked.
    return food && CheckEnableCook(*food);
}

bool RecipeManager::CheckNew()
{
    // Every food is asked about, so that each has its record from the start.
    bool hasNew = false;
    for (const FoodMasterData& food : m_FoodMasterDataRepository.dataList())
        if (GetSaveData(food.m_Id).m_NewFlag && CheckEnableCook(food))
            hasNew = true;
    return hasNew;
}

bool RecipeManager::CheckComplete()
{
    // Once the flag is set it stays complete, even if foods are added later that cannot be cooked
    // yet.
    return m_FoodComplete || std::ranges::all_of(m_FoodMasterDataRepository.dataList(),
                                                 [this](const FoodMasterData& food) { return CheckEnableCook(food); });
}

std::vector<RecipeViewData> RecipeManager::CreateViewDataList()
{
    std::vector<RecipeViewData> list;
    for (const FoodMasterData& food : m_FoodMasterDataRepository.dataList())
        if (CheckEnableView(food))
            list.push_back(CreateViewData(food));
    std::ranges::sort(list, {}, BookOrder);
    return list;
}

RecipeViewData RecipeManager::CreateViewData(const FoodMasterData& masterData)
{
    std::vector<RecipeViewNeedFoodData> needs;
    for (const NeedFood& need : masterData.m_NeedFoodList)
        needs.push_back({need, CheckEnableCook(need.m_Id), GetSaveData(need.m_Id).m_Level});
    return {masterData, GetSaveData(masterData.m_Id), std::move(needs), CheckEnableCook(masterData)};
}

void RecipeManager::AddCookCount(int foodId)
{
    FoodSaveData& record = Record(foodId);
    // Kept by value, as AddCount changes the record itself.
    const int levelBefore = record.m_Level;
    record.AddCount();
    if (record.m_Level <= levelBefore)
        return;
    // The level is passed by value, since the lookups that follow may move the records; the
    // reference is not used after this.
    CheckAddRecipe(foodId, record.m_Level);
    m_OnLevelUp.Publish(foodId);
    PublishNewFlag();
}

void RecipeManager::AddRecipe(int foodId)
{
    Record(foodId).m_HasRecipe = true;
    // A recipe gained while a needed food is still below its level is not announced here.
    // CheckAddRecipe does so when that level is reached.
    if (CheckEnableCook(foodId))
        m_OnAddRecipe.Publish({foodId});
    PublishNewFlag();
}

void RecipeManager::AddRamenRecipe(int foodId)
{
    Record(foodId).m_HasRecipe = true;
    if (CheckEnableCook(foodId))
        PublishNewFlag();
}

void RecipeManager::SetNewFlag(const FoodMasterData& masterData)
{
    // Clears the flag: the food has been seen.
    Record(masterData.m_Id).m_NewFlag = false;
    PublishNewFlag();
}

void RecipeManager::Load(std::vector<FoodSaveData> foodSaveDataList, bool foodComplete)
{
    m_FoodDataList = std::move(foodSaveDataList);
    m_FoodComplete = foodComplete;
    // Working out the flag also adds records for foods that the loaded list lacks.
    PublishNewFlag();
}

void RecipeManager::SetLevelDebug(int foodId, int level)
{
    FoodSaveData& record = Record(foodId);
    record.SetTotalCookCount(0);
    // Counting up batch by batch from zero lets the record find its own level. It stops at the
    // first batch inside the wanted level, or at the maximum if that comes first.
    while (!record.isLevelMax() && (record.m_Level < level || record.countInLevel() != 1))
        record.AddCount();
}

void RecipeManager::EnableDebug(int foodId, int totalCookCount)
{
    FoodSaveData& record = Record(foodId);
    record.m_HasRecipe = true;
    record.SetTotalCookCount(totalCookCount);
}

FoodSaveData& RecipeManager::Record(int foodId)
{
    return FindOrAdd(m_FoodDataList, &FoodSaveData::m_FoodId, foodId, [&] { return FoodSaveData::From(foodId, 0); });
}

bool RecipeManager::CheckHasRecipe(const FoodMasterData& masterData)
{
    // A food that needs no recipe is settled without a lookup.
    return !masterData.m_NeedRecipe || Record(masterData.m_Id).m_HasRecipe;
}

bool RecipeManager::CheckEnableCook(const FoodMasterData& masterData)
{
    const auto isMet = [this](const NeedFood& need) { return IsUnused(need) || CheckNeedLevel(need); };
    // Only the levels of the needed foods count, not whether those can be cooked themselves. An
    // empty list of needs is met.
    return CheckHasRecipe(masterData) && std::ranges::all_of(masterData.m_NeedFoodList, isMet);
}

bool RecipeManager::CheckNeedLevel(const NeedFood& needFood)
{
    return CheckFoodLevel(needFood.m_Id, needFood.m_Level);
}

bool RecipeManager::CheckEnableView(const FoodMasterData& masterData)
{
    const std::vector<NeedFood>& needs = masterData.m_NeedFoodList;
    const auto isCookable = [this](const NeedFood& need) { return CheckEnableCook(need.m_Id); };
    // The first case lists foods without needs, for which any_of would find nothing.
    return CheckHasRecipe(masterData) &&
           (std::ranges::all_of(needs, IsUnused) || std::ranges::any_of(needs, isCookable));
}

// Only the very level that a food was waiting for announces it, so each is announced once.
void RecipeManager::CheckAddRecipe(int foodId, int level)
{
    // A need of food 7 at level 3 matches when 7 reaches 3, not at 4. If another need is still
    // open then, the food is announced when that one reaches its own level.
    std::vector<int> unlocked;
    for (const FoodMasterData& food : m_FoodMasterDataRepository.dataList())
        if (std::ranges::count(food.m_NeedFoodList, NeedFood{foodId, level}) > 0 && CheckEnableCook(food))
            unlocked.push_back(food.m_Id);
    if (!unlocked.empty())
        m_OnAddRecipe.Publish(std::move(unlocked));
}
}
