#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
// The player's progress with every food, and from that which foods the book lists and which can be cooked.
// A food is listed as soon as one of the foods it needs can be cooked, so the player sees what to work towards.
class RecipeManager : public IRecipeManager
{
public:
    explicit RecipeManager(const IFoodMasterDataRepository& repository) : m_FoodMasterDataRepository(repository) {}

    Observable<int>& onLevelUp() override { return m_OnLevelUp; }
    Observable<std::vector<int>>& onAddRecipe() override { return m_OnAddRecipe; }
    // Whether any food that can be cooked is still new.
    ReadOnlyReactiveProperty<bool>& onSetNewFlag() override { return m_OnSetNewFlag; }
    const std::vector<FoodSaveData>& foodDataList() const override { return m_FoodDataList; }
    void SetFoodDataList(std::vector<FoodSaveData> foodDataList) { m_FoodDataList = std::move(foodDataList); }
    // The player has been told that the book is complete.
    bool foodComplete() const override { return m_FoodComplete; }
    void SetFoodComplete(bool foodComplete) { m_FoodComplete = foodComplete; }

    FoodSaveData GetSaveData(int foodId) override { return Record(foodId); }
    bool CheckEnableCook(int foodId) override;
    using IRecipeManager::CheckFoodLevel;
    bool CheckFoodLevel(int foodId, int level) override { return Record(foodId).m_Level >= level; }
    bool CheckNew() override;
    bool CheckComplete();
    // In the book's order: what can be cooked comes first.
    std::vector<RecipeViewData> CreateViewDataList() override;
    RecipeViewData CreateViewData(const FoodMasterData& masterData) override;

    // A batch is done.
    void AddCookCount(int foodId);
    // A story's reward is announced; a ramen of the player's own making is not.
    void AddRecipe(int foodId) override;
    void AddRamenRecipe(int foodId) override;
    void SetNewFlag(const FoodMasterData& masterData) override;
    void Load(std::vector<FoodSaveData> foodSaveDataList, bool foodComplete) override;
    // Leaves the food one batch into that level, and tells nobody.
    void SetLevelDebug(int foodId, int level);
    // Grants the recipe as if it had been cooked that often, and tells nobody.
    void EnableDebug(int foodId, int totalCookCount);

private:
    // Made if there is none, which moves the others: the reference holds only until the next lookup.
    FoodSaveData& Record(int foodId);
    bool CheckHasRecipe(const FoodMasterData& masterData);
    bool CheckEnableCook(const FoodMasterData& masterData);
    bool CheckNeedLevel(const NeedFood& needFood);
    bool CheckEnableView(const FoodMasterData& masterData);
    void CheckAddRecipe(int foodId, int level);
    void PublishNewFlag() { m_OnSetNewFlag.Force(CheckNew()); }

    const IFoodMasterDataRepository& m_FoodMasterDataRepository;
    std::vector<FoodSaveData> m_FoodDataList;
    bool m_FoodComplete = false;
    Subject<int> m_OnLevelUp;
    Subject<std::vector<int>> m_OnAddRecipe;
    ReactiveProperty<bool> m_OnSetNewFlag;
};
}
