/*
 * Holds the player's current bowl and judges it against the development that the request names.
 * The request must be set first, because the answer, the hint sheet and the number of slots are
 * looked up through its development id. ResetSelectedData then sizes the slots, choices are
 * written into them, and CheckCreateAnswer compares the bowl with the answer. The rows for the
 * pickers are worked out from the same choices, so what they mark as blocked depends on what is
 * already in the bowl.
 */
#include "ramen/create/CreateRamenManager.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/data/FindById.h"
#include "ramen/pickers/IngredientRepository.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kettlemoor
{
namespace
{
// A type that the base does not list leaves the soup as it is. If a type were listed twice, the
// first entry would count.
ChangeSoup EffectOn(const BaseRamenData& base, IngredientType type)
{
    const auto entry = std::ranges::find(base.m_NgSoupList, type, &ChangeSoupState::m_Type);
    return entry == base.m_NgSoupList.end() ? ChangeSoup::STAY : entry->m_SoupState;
}
}

CreateRamenManager::CreateRamenManager(IRamenHintRepository& hints, ICreateRamenMasterDataRepository& developments,
                                       IBaseRamenRecipeRepository& bases, const IngredientRepository& ingredients,
                                       const IFoodMasterDataRepository& foods)
    : m_RamenHintRepository(hints), m_CreateRamenMasterDataRepository(developments), m_BaseRamenRecipeRepository(bases),
      m_IngredientRepository(ingredients), m_FoodMasterDataRepository(foods)
{
}

const CreateRamenData& CreateRamenManager::GetCreateRamenData() const
{
    return m_CreateRamenMasterDataRepository.GetCreateRamenData(m_RequestRamenData.m_CreateRamenId);
}

const RamenHintData& CreateRamenManager::GetRamenHintData() const
{
    return m_RamenHintRepository.GetDataByCreateRamenId(m_RequestRamenData.m_CreateRamenId);
}

void CreateRamenManager::SetBaseRamenID(int baseRamenId)
{
    m_SelectedBaseRamenData = m_BaseRamenRecipeRepository.GetData(baseRamenId);
}

void CreateRamenManager::ResetSelectedData()
{
    m_SelectedBaseRamenData = BaseRamenData::Empty();
    // The slot count follows the answer: an answer of three ingredients gives three empty slots,
    // whatever was there before.
    m_SelectedIngredientList.assign(GetCreateRamenData().m_IngredientList.size(), IngredientData::Empty());
}

void CreateRamenManager::ClearSelectedData()
{
    m_SelectedBaseRamenData = BaseRamenData::Empty();
    // With no slots left, a choice that arrives late from the picker finds no place to go, since
    // the dialog checks its index against the size.
    m_SelectedIngredientList.clear();
}

bool CreateRamenManager::CheckEnabelCreate() const
{
    // none_of is true for an empty list, so it is the empty slots from the reset that hold
    // creation back until each is filled.
    return !m_SelectedBaseRamenData.IsEmpty() &&
           std::ranges::none_of(m_SelectedIngredientList, &IngredientData::IsEmpty);
}

// The order of the questions is part of the rule.
CreateRamenResult CreateRamenManager::CheckCreateAnswer() const
{
    const CreateRamenData& answer = GetCreateRamenData();
    const bool isBaseRight = m_SelectedBaseRamenData.m_Id == answer.m_BaseRamenId;
    const bool areIngredientsRight = SlotsHold(answer.m_IngredientList);

    if (isBaseRight && areIngredientsRight)
        return CreateRamenResult::Success;
    // This must come before the half-right cases. Say the answer is base 1 with 4 and 5, and
    // another development is base 1 with 4 and 6: choosing the second gives FailureDifferent,
    // although the base is right as well.
    if (IsAnotherDevelopment())
        return CreateRamenResult::FailureDifferent;
    if (isBaseRight)
        return CreateRamenResult::FailureIngredient;
    // The base is wrong by now, so the ingredients alone decide between the last two verdicts.
    return areIngredientsRight ? CreateRamenResult::FailureRamen : CreateRamenResult::FailureAll;
}

std::string CreateRamenManager::GetBaseRamenImage() const
{
    const IngredientType type = SoupType();
    // The type's name serves as the image name, but only where the base lists that type as CHANGE.
    // STAY and NG both keep the base's own picture.
    if (type != IngredientType::Normal && EffectOn(m_SelectedBaseRamenData, type) == ChangeSoup::CHANGE)
        return std::string(ToString(type));
    return m_SelectedBaseRamenData.m_ImageName;
}

void CreateRamenManager::OpenRecipeDetail()
{
    m_OnOpenRecipeDetail.Publish(Food(GetCreateRamenData().m_AddFoodId));
}

std::vector<BaseRamenViewData> CreateRamenManager::CreateBaseRamenViewDataList(
    const std::vector<RecipeViewData>& recipes) const
{
    const IngredientType type = SoupType();
    std::vector<BaseRamenViewData> rows;
    for (const BaseRamenData& base : m_BaseRamenRecipeRepository.dataList())
    {
        // A base is offered only if its dish is in the recipe book and enabled there.
        const auto recipe = std::ranges::find_if(recipes, [&](const RecipeViewData& each) {
            return each.m_Enable && each.m_MasterData.m_Id == base.m_FoodId;
        });
        if (recipe == recipes.end())
            continue;
        // A base that does not go with the soup ingredient already chosen stays in the list,
        // marked instead of left out.
        const bool isRuledOut = type != IngredientType::Normal && EffectOn(base, type) == ChangeSoup::NG;
        rows.push_back({base, recipe->m_MasterData.m_NameKey, isRuledOut});
    }
    // Sorting by base id makes the order independent of how the repository lists them.
    std::ranges::sort(rows, {}, [](const BaseRamenViewData& row) { return row.m_BaseRamenData.m_Id; });
    return rows;
}

std::vector<IngredientViewData> CreateRamenManager::CreateIngredientViewDataList(
    const std::vector<RecipeViewData>& recipes) const
{
    const std::vector<IngredientData>& ingredients = m_IngredientRepository.dataList();
    std::vector<IngredientViewData> rows;
    // Going through the recipe book keeps its order. Disabled recipes, and foods that no
    // ingredient belongs to, are passed over.
    for (const RecipeViewData& recipe : recipes)
    {
        const auto ingredient = std::ranges::find(ingredients, recipe.m_MasterData.m_Id, &IngredientData::m_FoodId);
        if (recipe.m_Enable && ingredient != ingredients.end())
            rows.push_back({*ingredient, recipe, IsBlocked(*ingredient)});
    }
    return rows;
}

RamenHintViewData CreateRamenManager::CreateRamneHintViewData(std::vector<int> openHintList) const
{
    const RamenHintData& sheet = GetRamenHintData();
    const CreateRamenData& answer = GetCreateRamenData();
    const BaseRamenData& base = m_BaseRamenRecipeRepository.GetData(answer.m_BaseRamenId);
    return {.m_RamenHintData = sheet,
            .m_RequestCustomerId = m_RequestRamenData.m_CustomerId,
            .m_RequestRamenDesc = m_RequestRamenData.m_RequesDesc,
            .m_BaseRamenImageName = base.m_ImageName,
            .m_BaseRamenNameKey = Food(base.m_FoodId).m_NameKey,
            .m_IngredientIdList = answer.m_IngredientList,
            .m_IngredientNameKeyList = IngredientNameKeys(answer),
            .m_OpenHintList = std::move(openHintList)};
}

RequestRamenCreatedViewData CreateRamenManager::CreateRequesRamenCreatedViewData() const
{
    const CreateRamenData& answer = GetCreateRamenData();
    const BaseRamenData& base = m_BaseRamenRecipeRepository.GetData(answer.m_BaseRamenId);
    return {.m_CreatedRamenFoodId = answer.m_AddFoodId,
            .m_BaseRamenImageName = base.m_ImageName,
            .m_RequesRamenDesc = m_RequestRamenData.m_RequesDesc,
            .m_RequestCustomerId = m_RequestRamenData.m_CustomerId,
            .m_BaseRamenFoodId = base.m_FoodId,
            .m_IngredientNamekeyList = IngredientNameKeys(answer),
            .m_IngredientIdList = answer.m_IngredientList};
}

IngredientType CreateRamenManager::SoupType() const
{
    // The callers here take Normal to mean that nothing chosen alters the soup.
    return m_IngredientRepository.GetType(m_SelectedIngredientList);
}

bool CreateRamenManager::SlotsHold(const std::vector<int>& ingredientIds) const
{
    std::vector<int> chosenIds;
    for (const IngredientData& slot : m_SelectedIngredientList)
        chosenIds.push_back(slot.m_Id);
    // Order does not matter, but counts do: slots holding 5 and 4 match an answer of 4 and 5,
    // while slots holding 4 and 4 do not. Lists of different lengths never match.
    return std::ranges::is_permutation(chosenIds, ingredientIds);
}

bool CreateRamenManager::IsAnotherDevelopment() const
{
    return std::ranges::any_of(m_CreateRamenMasterDataRepository.dataList(), [this](const CreateRamenData& other) {
        // The request's own development is left out, so that a match here can only mean the answer
        // to a different one.
        return other.m_Id != m_RequestRamenData.m_CreateRamenId &&
               other.m_BaseRamenId == m_SelectedBaseRamenData.m_Id && SlotsHold(other.m_IngredientList);
    });
}

// No ingredient goes in twice, only one may change the soup, and the base has its say.
bool CreateRamenManager::IsBlocked(const IngredientData& ingredient) const
{
    // The slot about to be refilled counts too, both here and in SoupType. The ingredient it holds
    // is therefore blocked, and while it holds a soup changer, so are the other soup changers.
    if (FindById(m_SelectedIngredientList, ingredient.m_Id))
        return true;
    if (ingredient.m_Type != IngredientType::Normal && SoupType() != IngredientType::Normal)
        return true;
    return EffectOn(m_SelectedBaseRamenData, ingredient.m_Type) == ChangeSoup::NG;
}

std::vector<std::string> CreateRamenManager::IngredientNameKeys(const CreateRamenData& development) const
{
    std::vector<std::string> keys;
    // The keys keep the order of the answer's ids, so a key and an id at the same index belong
    // together in the view data.
    for (const int id : development.m_IngredientList)
        keys.push_back(m_IngredientRepository.GetData(id).m_IngredientName);
    return keys;
}

const FoodMasterData& CreateRamenManager::Food(int foodId) const
{
    if (const FoodMasterData* food = m_FoodMasterDataRepository.Get(foodId))
        return *food;
    // A reference cannot stand for a missing food, so an unknown id ends the call here.
    throw std::invalid_argument(fmt::format("there is no food {}", foodId));
}
}
