#pragma once

#include "foundation/contracts/Ramen.h"
#include "ramen/create/CreateRamenMasterDataRepository.h"
#include "ramen/create/CreateRamenResult.h"
#include "ramen/hint/RamenHintRepository.h"
#include "ramen/pickers/BaseRamenRecipeRepository.h"

namespace Kettlemoor
{
class IFoodMasterDataRepository;
class IngredientRepository;

// The bowl on the workbench: the request being answered, the base and the ingredients chosen so far, what may still
// be added, and the verdict. None of it is saved.
class CreateRamenManager : public ICreateRamenManager
{
public:
    CreateRamenManager(IRamenHintRepository& hints, ICreateRamenMasterDataRepository& developments,
                       IBaseRamenRecipeRepository& bases, const IngredientRepository& ingredients,
                       const IFoodMasterDataRepository& foods);

    Observable<FoodMasterData>& onOpenRecipeDetail() override { return m_OnOpenRecipeDetail; }

    const RequestRamenData& requestRamenData() const { return m_RequestRamenData; }
    void SetRequestRamenData(RequestRamenData request) { m_RequestRamenData = std::move(request); }
    // The answer to the request, and its hint sheet.
    const CreateRamenData& GetCreateRamenData() const;
    const RamenHintData& GetRamenHintData() const;

    const BaseRamenData& selectedBaseRamenData() const { return m_SelectedBaseRamenData; }
    void SetSelectedBaseRamenData(BaseRamenData base) { m_SelectedBaseRamenData = std::move(base); }
    void SetBaseRamenID(int baseRamenId);
    // The slots themselves, for writing a choice into.
    std::vector<IngredientData>& selectedIngredientList() { return m_SelectedIngredientList; }
    void SetSelectedIngredientList(std::vector<IngredientData> slots) { m_SelectedIngredientList = std::move(slots); }
    // No base, and an empty slot for each ingredient of the answer.
    void ResetSelectedData();
    void ClearSelectedData();

    bool CheckEnabelCreate() const;
    CreateRamenResult CheckCreateAnswer() const;
    // The picture of the soup as the ingredients have changed it; empty without a base.
    std::string GetBaseRamenImage() const;
    void OpenRecipeDetail();

    // Given the recipe book, what its cookable foods offer.
    std::vector<BaseRamenViewData> CreateBaseRamenViewDataList(const std::vector<RecipeViewData>& recipes) const;
    std::vector<IngredientViewData> CreateIngredientViewDataList(const std::vector<RecipeViewData>& recipes) const;
    RamenHintViewData CreateRamneHintViewData(std::vector<int> openHintList) const;
    RequestRamenCreatedViewData CreateRequesRamenCreatedViewData() const;

private:
    IngredientType SoupType() const;
    bool SlotsHold(const std::vector<int>& ingredientIds) const;
    bool IsAnotherDevelopment() const;
    bool IsBlocked(const IngredientData& ingredient) const;
    std::vector<std::string> IngredientNameKeys(const CreateRamenData& development) const;
    const FoodMasterData& Food(int foodId) const;

    IRamenHintRepository& m_RamenHintRepository;
    ICreateRamenMasterDataRepository& m_CreateRamenMasterDataRepository;
    IBaseRamenRecipeRepository& m_BaseRamenRecipeRepository;
    const IngredientRepository& m_IngredientRepository;
    const IFoodMasterDataRepository& m_FoodMasterDataRepository;
    RequestRamenData m_RequestRamenData;
    BaseRamenData m_SelectedBaseRamenData = BaseRamenData::Empty();
    std::vector<IngredientData> m_SelectedIngredientList;
    Subject<FoodMasterData> m_OnOpenRecipeDetail;
};
}
