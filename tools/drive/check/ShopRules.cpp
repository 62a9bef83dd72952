/*
 * Checks the numbers that the shop runs on: foods, facilities, shop levels and tuning parameters.
 * CheckShop goes through them in that order, first judging records one by one and then the rules
 * that hold for a whole list, such as unique ids and totals. Nothing is passed between the groups
 * except the report, so a breach in one does not silence another. The order of the facility list
 * matters, because a facility is judged against those before it.
 */
#include "drive/check/Check.h"

#include <cmath>
#include <span>

namespace Drive
{
using namespace Kettlemoor;

namespace
{
// An empty list passes as well; CheckFood asks for exactly two entries on its own.
bool NeedsNoFood(const FoodMasterData& food)
{
    return std::ranges::all_of(food.m_NeedFoodList, [](const NeedFood& need) { return need.m_Id == -1; });
}

bool IsCookableAtStart(const FoodMasterData& food)
{
    return !food.m_NeedRecipe && NeedsNoFood(food);
}

void CheckFood(const MasterData& master, const FoodMasterData& food, const Report::Place& place)
{
    place.Require(food.m_Id >= 1, "ids start from 1");
    place.Require(food.m_NameKey == fmt::format("STR_FOOD_{}", food.m_Id), "the name key is STR_FOOD_ and the id");
    // Compares the enum's values, so the rule depends on Ramen being the lowest and
    // DrinkAndDessert the highest type that a food may have.
    place.Require(Within(food.m_FoodType, FoodType::Ramen, FoodType::DrinkAndDessert), "the type is 1 to 5");
    place.Require(food.m_NeedFoodList.size() == 2, "there are exactly two need entries");
    // The level is read only for a real food. It starts from 2, so a need at level 1 is a breach.
    for (const NeedFood& need : food.m_NeedFoodList)
        place.Require(need.m_Id == -1 || (FindById(master.m_FoodDataList, need.m_Id) &&
                                          Within(need.m_Level, 2, FoodSaveData::levelMax)),
                      "a need is -1, or a food at level 2 to 20");
    place.Require(Within(food.m_CookCount, 1, FoodStock::stockMax), "a batch is 1 to 99 portions");
    place.Require(food.m_CookTimeMillisecond > 0, "cooking takes time");
    // The smallest of the three scales stands for all of them.
    place.Require(std::min({food.m_TableScale, food.m_StockScale, food.m_BubbleScale}) > 0, "scales are above 0");
    // The sum is what must be positive. A cost of 0 with a revenue of 10 passes, while a cost of
    // 10 with a revenue of -10 sells for 0 and does not.
    place.Require(food.m_Cost >= 0 && food.m_Cost + food.m_Revenue > 0, "a portion sells for something");
    // The limit is computed for a player made on the spot at the highest level, so it follows any
    // change to staminaMax.
    place.Require(Within(food.m_Stamina, 0, PlayerData{.m_Level = PlayerData::levelMax}.staminaMax()),
                  "its stamina can be had");

    const bool isDeveloped = Has(master.m_CreateRamenDataList, food.m_Id, &CreateRamenData::m_AddFoodId);
    const bool isGranted = isDeveloped || Has(master.m_StoryTriggerDataList, food.m_Id, &StoryTriggerData::m_AddFoodId);
    // An equality, so it works both ways: a food that needs a recipe nobody grants could never be
    // cooked, and a grant for a food that needs none would unlock nothing.
    place.Require(food.m_NeedRecipe == isGranted, "it needs a recipe exactly if a story or a development grants one");
    // Developing the ramen is then enough to cook it, with no second condition to wait for.
    place.Require(!isDeveloped || NeedsNoFood(food), "a developed ramen needs no other food");
}

void CheckFoods(const MasterData& master, Report& report)
{
    const std::vector<FoodMasterData>& foods = master.m_FoodDataList;
    for (const FoodMasterData& food : foods)
        CheckFood(master, food, report.Record("Food", food.m_Id));

    const Report::Place file = report.Asset("Food");
    for (int id = 1; id <= 11; ++id)
        file.Require(FindById(foods, id), fmt::format("food {} exists", id));
    // The three fields must have the same type for this list of member pointers to compile.
    for (const auto field : {&FoodMasterData::m_Id, &FoodMasterData::m_OpenSort, &FoodMasterData::m_UnopenSort})
        file.Require(AreDistinct(foods, field), "ids and sort keys are unique");
    // Both conditions must hold for the same food; a free food that is locked does not help a
    // player without money.
    file.Require(
        std::ranges::any_of(foods, [](const auto& food) { return IsCookableAtStart(food) && food.m_Cost == 0; }),
        "some food is free to cook from the start, so that an empty purse is never the end");
    file.Require(!std::ranges::all_of(foods, IsCookableAtStart), "some food is locked at the start");

    // If food 1 is missing, the loop above has already reported it, and there is nothing to judge
    // here.
    if (const FoodMasterData* const first = FindById(foods, 1))
    {
        const Report::Place place = report.Record("Food", 1);
        place.Require(IsCookableAtStart(*first), "the tutorial's food is cookable at the start");
        // The list holds food 1 at least, so min has an element to return. With equal sort keys it
        // returns the first, but equal keys are already a breach above.
        place.Require(std::ranges::min(foods, {}, &FoodMasterData::m_OpenSort).m_Id == 1,
                      "the tutorial's food is first in the book");
        place.Require(Within(first->m_CookCount, 2, 50), "the tutorial's food makes 2 to 50 portions");
        place.Require(first->m_CookTimeMillisecond >= 2000, "the tutorial's food takes at least 2 seconds");
    }
}

// Takes the rows before this one, not the whole list. A facility can therefore need only something
// listed earlier, which rules out circles.
void CheckFacility(std::span<const FacilityData> earlier, const FacilityData& facility, const Report::Place& place)
{
    using enum FacilityEffect;
    // Two ranges, because the effects between FeverPowerup and CustomerSpan are not accepted.
    place.Require(Within(facility.m_Effect, FoodStock, FeverPowerup) ||
                      Within(facility.m_Effect, CustomerSpan, StaminaMax),
                  "its effect is one that something reads");
    place.Require(facility.m_Float >= 0 && facility.m_Float < 1, "a fraction is at least 0 and below 1");
    // Keeps each chain of levels from branching. If facility 2 needs 1, a later facility 3 that
    // also needs 1 is a breach, since an earlier row already follows 1. The row itself is not
    // among the earlier ones, so it does not count against itself.
    place.Require(facility.m_NeedId == 0 || (FindById(earlier, facility.m_NeedId) &&
                                             !Has(earlier, facility.m_NeedId, &FacilityData::m_NeedId)),
                  "it needs nothing, or an earlier level that nothing else follows");

    // True for the first row in the list with the stock effect and the first with the seat effect,
    // whatever their ids.
    const bool isFirstRoom = (facility.m_Effect == FoodStock || facility.m_Effect == CustomerSeat) &&
                             !Has(earlier, facility.m_Effect, &FacilityData::m_Effect);
    // m_DefaultEnable must be set on exactly those rows. m_Enable may be set on them but does not
    // have to be.
    place.Require(facility.m_DefaultEnable == isFirstRoom && (!facility.m_Enable || isFirstRoom),
                  "only the first stock and the first seats are on at the start");
    // Multiples of 1/256 add up without rounding, so the sum is the same in any order. 0.25 is
    // 64/256 and passes; 0.1 would be 25.6/256 and leaves a remainder.
    if (facility.m_Effect == CookSpeed || facility.m_Effect == Coin)
        place.Require(Within(facility.m_EffectId, 1, 3) && std::fmod(facility.m_Float, 1.f / 256) == 0,
                      "a summed effect has an id of 1 to 3, and a value exact in binary");
}

void CheckFacilities(const std::vector<FacilityData>& facilities, Report& report)
{
    using enum FacilityEffect;
    int stockSlots = 0;
    int finishedFromStart = 0;
    for (const FacilityData& facility : facilities)
    {
        // The span runs from the first row up to this one, without it, and is empty for the first.
        // It relies on the loop variable being a reference into the vector; a copy would have an
        // unrelated address.
        CheckFacility({facilities.data(), &facility}, facility, report.Record("Facility", facility.m_Id));
        stockSlots += facility.m_Effect == FoodStock ? facility.m_Int : 0;
        // Adds 1 for a facility that is on at the start and that no other row needs, so it has no
        // next level to buy.
        finishedFromStart += facility.m_DefaultEnable && !Has(facilities, facility.m_Id, &FacilityData::m_NeedId);
    }

    const Report::Place file = report.Asset("Facility");
    file.Require(AreDistinct(facilities, &FacilityData::m_Id), "ids are unique");
    // Either value may repeat alone: effect ids 1 and 2 under one effect are fine, and so is id 1
    // under two effects.
    file.Require(AreDistinct(facilities, [](const auto& each) { return std::pair(each.m_Effect, each.m_EffectId); }),
                 "no two share an effect and an effect id");
    file.Require(stockSlots == 6, "the stock slots total 6");
    file.Require(finishedFromStart <= 1, "at most one that is on at the start has no further level");
    for (const FacilityEffect effect :
         {CookStamina, OrderSpeed, FeverPowerup, CustomerSpan, RecoverStamina, StaminaMax})
        file.Require(std::ranges::count(facilities, effect, &FacilityData::m_Effect) == 1,
                     fmt::format("{} has exactly one entry", ToString(effect)));
    for (const FacilityEffect effect : {CookSpeed, Coin})
        file.Require(std::ranges::count(facilities, effect, &FacilityData::m_Effect) == 3,
                     fmt::format("{} has three levels", ToString(effect)));
    // The number is padded to three digits, so 5 gives STR_BUYINFO_005. Each key has to be the
    // notice of at least one facility.
    for (int number = 5; number <= 9; ++number)
    {
        const std::string key = fmt::format("STR_BUYINFO_{:03}", number);
        file.Require(Has(facilities, key, &FacilityData::m_AddInformation), key + " is among the notices");
    }
}

void CheckTuning(const MasterData& master, Report& report)
{
    // Both values carry over from row to row: the level expected so far, and the least coin
    // threshold that the next row may have.
    int level = 0;
    int floor = 10;
    for (const ShopLevelData& row : master.m_ShopLevelDataList)
    {
        const Report::Place place = report.Record("ShopLevel", row.m_Level);
        // The count goes up even after a breach, so it ends as the number of rows. For levels 1,
        // 2, 4, the third row is expected to be 3 and is reported.
        place.Require(row.m_Level == ++level, "levels count up from 1");
        place.Require(Within(row.m_Coin, floor, PlayerData::coinMax), "thresholds rise strictly, from 10 to 9,999,999");
        // One above this threshold, which makes the rise strict: after 10, the next row needs at
        // least 11. A wrong threshold also becomes the base for the row after it.
        floor = row.m_Coin + 1;
    }
    report.Asset("ShopLevel").Require(level == PlayerData::levelMax, "there are 99 levels");

    const Parameter& parameter = master.m_Parameter;
    const Report::Place file = report.Asset("Parameter");
    // The limit is above 0 and the divisor no smaller, so the divisor cannot be 0 either.
    file.Require(parameter.m_LimitCoin > 0 && parameter.m_DivisorCoin >= parameter.m_LimitCoin,
                 "the coin divisor is at least the coin limit");
    // A full day has 1440 minutes, so the upper bound stops one short of it.
    file.Require(Within(parameter.m_TimeZoneMinutes, 1, 1439), "a day is 1 to 1439 minutes");
    file.Require(parameter.m_BackgroundCustomerSpan > 0, "guests take time to arrive while the player is away");
    file.Require(parameter.m_DeliveryTelephoneTimeoutWaitSecond > 12,
                 "the telephone rings for more than 12 seconds, or its notice comes too late");
}
}

void CheckShop(const MasterData& master, Report& report)
{
    CheckFoods(master, report);
    CheckFacilities(master.m_FacilityDataList, report);
    CheckTuning(master, report);
}
}
