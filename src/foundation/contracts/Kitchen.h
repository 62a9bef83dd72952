#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/FacilityData.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/StoryData.h"

// What the kitchen offers the rest of the game.
namespace Kettlemoor
{
class IFoodMasterDataRepository
{
public:
    virtual ~IFoodMasterDataRepository() = default;

    virtual const std::vector<FoodMasterData>& dataList() const = 0;
    // Null for an id that names no food.
    virtual const FoodMasterData* Get(int foodId) const = 0;
    // Each food once, in the menu's own order.
    virtual std::vector<FoodMasterData> Get(const std::vector<int>& foodIdList) const = 0;
};

// The cooked portions that guests order from.
class IFoodStocker
{
public:
    virtual ~IFoodStocker() = default;

    virtual const std::vector<FoodStock>& stockList() const = 0;
    virtual void SetStockList(std::vector<FoodStock> stockList) = 0;
    virtual Observable<>& onOverStock() = 0;
    virtual Observable<FoodStock>& onClick() = 0;
    virtual int areaSize() const = 0;

    virtual void Add(const FoodMasterData& foodData) = 0;
    virtual void Remove(const FoodMasterData& foodData) = 0;
    virtual bool CheckAddEnable(int foodId, int count) const = 0;
    virtual int GetFreeAreaCount() const = 0;
    virtual int GetUsedAreaCount() const = 0;
    virtual void RemoveAllDebug() = 0;
    // An empty list gives a new game's slots.
    virtual void Load(std::vector<FoodStock> srcStockList) = 0;

    bool CheckAddEnable(const FoodMasterData& food) const { return CheckAddEnable(food.m_Id, food.m_CookCount); }
    const std::vector<FoodStock>& GetStockList() const { return stockList(); }
};

class IFoodCookChecker
{
public:
    virtual ~IFoodCookChecker() = default;

    // Whether the cook is busy at the stove.
    virtual ReadOnlyReactiveProperty<bool>& onCookState() = 0;
};

// The queue of batches on the stove.
class IFoodCooker
{
public:
    virtual ~IFoodCooker() = default;

    virtual const FoodCookerSaveData& saveData() const = 0;
    virtual void SetSaveData(FoodCookerSaveData saveData) = 0;
    // A batch is done.
    virtual Observable<FoodMasterData>& onCook() = 0;

    virtual void Cook(const FoodMasterData& foodData) = 0;
    // The portions of a food that are still in the queue.
    virtual int GetReserveCookCount(int foodId) const = 0;
    virtual void Load(FoodCookerSaveData saveData) = 0;

    int GetReserveCookCount(const FoodMasterData& food) const { return GetReserveCookCount(food.m_Id); }
    const std::vector<FoodMasterData>& GetReserveCookList() const { return saveData().m_CookFoodList; }
};

// How others ask for a batch to be cooked, or a served portion to leave the stock.
class IFoodEventHandler
{
public:
    virtual ~IFoodEventHandler() = default;

    virtual Observable<FoodMasterData>& onCook() = 0;
    virtual Observable<FoodMasterData>& onRemove() = 0;

    virtual void Cook(const FoodMasterData& foodData) = 0;
    virtual void Remove(const FoodMasterData& foodData) = 0;
};

class IFoodManager
{
public:
    virtual ~IFoodManager() = default;

    // A batch has been stocked and counted.
    virtual Observable<FoodMasterData>& onCookEnd() = 0;
    // Whether one more batch would find room, counting the queue.
    virtual bool CheckAddEnable(const FoodMasterData& foodMasterData) const = 0;
};

// The player's progress with each food.
class IRecipeManager
{
public:
    virtual ~IRecipeManager() = default;

    // The food's id.
    virtual Observable<int>& onLevelUp() = 0;
    // The foods that have just become cookable.
    virtual Observable<std::vector<int>>& onAddRecipe() = 0;
    virtual ReadOnlyReactiveProperty<bool>& onSetNewFlag() = 0;
    virtual const std::vector<FoodSaveData>& foodDataList() const = 0;
    virtual bool foodComplete() const = 0;

    // Asking about a food makes its record if there is none, which is why these are not const.
    virtual FoodSaveData GetSaveData(int foodId) = 0;
    virtual bool CheckEnableCook(int foodId) = 0;
    virtual bool CheckFoodLevel(int foodId, int level) = 0;
    virtual bool CheckNew() = 0;
    virtual std::vector<RecipeViewData> CreateViewDataList() = 0;
    virtual RecipeViewData CreateViewData(const FoodMasterData& masterData) = 0;

    virtual void AddRecipe(int foodId) = 0;
    virtual void AddRamenRecipe(int foodId) = 0;
    // The player has looked at the food: it is no longer new.
    virtual void SetNewFlag(const FoodMasterData& masterData) = 0;
    virtual void Load(std::vector<FoodSaveData> foodSaveDataList, bool foodComplete) = 0;

    bool CheckFoodLevel(const StoryNeedFoodData& need) { return CheckFoodLevel(need.m_FoodId, need.m_NeedLevel); }
};

// The recipe book.
class IRecipe
{
public:
    virtual ~IRecipe() = default;

    virtual Observable<>& onOpen() = 0;
};

// A food's page of the book.
class IRecipeDetail
{
public:
    virtual ~IRecipeDetail() = default;

    virtual Observable<>& onOpen() = 0;
    virtual Observable<>& onClose() = 0;
};

// The food that the page shows next, and whether the stock has room for it.
class RecipeDetailRepository
{
public:
    bool enableStock() const { return m_EnableStock; }
    const FoodMasterData& Get() const { return m_FoodData; }

    void Set(const FoodMasterData& foodData, bool srcEnableStock)
    {
        m_FoodData = foodData;
        m_EnableStock = srcEnableStock;
    }

private:
    FoodMasterData m_FoodData{.m_Id = 1, .m_Stamina = 2, .m_CookCount = 3, .m_CookTimeMillisecond = 2000};
    bool m_EnableStock = true;
};

// What the shop's facilities do. An index is an effect id, or -1 for the first entry of the effect.
class IFacilityGetter
{
public:
    virtual ~IFacilityGetter() = default;

    virtual Observable<FacilityData>& onEnable() = 0;

    // An effect that no facility has is an argument error.
    virtual bool GetEnable(FacilityEffect effect, int index) const = 0;
    // 0 while the facility is off.
    virtual int GetInt(FacilityEffect effect, int index) const = 0;
    virtual float GetFloat(FacilityEffect effect, int index) const = 0;
    virtual int GetEnableSeatCount() const = 0;
    virtual int GetEnableFoodStockCount() const = 0;
    virtual std::vector<FacilityData> GetAllData(FacilityEffect effect) const = 0;
};

class IFacility
{
public:
    virtual ~IFacility() = default;

    virtual void Enable(FacilityEffect effect, int index) = 0;
    // Shows, without fanfare, every facility that is on.
    virtual void Load() = 0;

    void Enable(const FacilityData& data) { Enable(data.m_Effect, data.m_EffectId); }
};

class IFacilityRepository
{
public:
    virtual ~IFacilityRepository() = default;

    virtual const std::vector<FacilityData>& dataList() const = 0;
    // Takes over which of them are on.
    virtual void Load(const std::vector<FacilityData>& facilityDataList) = 0;
};

class IFeverChecker
{
public:
    virtual ~IFeverChecker() = default;

    virtual ReadOnlyReactiveProperty<FeverState>& onEnable() = 0;

    bool IsFever() { return onEnable().Value() != FeverState::Empty; }
};

class IFeverController
{
public:
    virtual ~IFeverController() = default;

    virtual void StartFever() = 0;
};
}
