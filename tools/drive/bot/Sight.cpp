/*
 * Answers the bot's questions from the master data, the save records and a few live views of the
 * shop. Save records are looked up by RecordOf, which hands back copies and a fresh record for an
 * unknown id. Master data goes through FindById and is dereferenced at once, so those ids must
 * exist. The larger answers, such as CanCook, HasHeard and IsComplete, are put together from these
 * lookups.
 */
#include "drive/bot/Sight.h"

#include "app/GameLifetimeScope.h"

namespace Drive
{
using namespace Kettlemoor;

namespace
{
// What the game has no record of yet is as it would be made.
template <class Record>
Record RecordOf(const std::vector<Record>& records, int Record::* key, int id)
{
    const auto found = std::ranges::find(records, id, key);
    return found != records.end() ? *found : Record();
}
}

// The fever checker is taken while the game is at hand as non-const; through shop only the const
// side can be reached.
Sight::Sight(GameLifetimeScope& game) : shop(game), master(game.master), m_Fever(game.fever) {}

const PlayerData& Sight::Player() const
{
    return shop.player.playerData();
}

int Sight::Stamina() const
{
    return shop.stamina.staminaData().m_Stamina;
}

bool Sight::IsFever() const
{
    return m_Fever.IsFever();
}

bool Sight::IsTelevisionOn() const
{
    return shop.tvView.CheckEnable();
}

bool Sight::IsTelephoneRinging() const
{
    return shop.phoneView.GetNode().Get("m_Active").IsActive();
}

FoodSaveData Sight::ProgressOf(int foodId) const
{
    return RecordOf(shop.recipeManager.foodDataList(), &FoodSaveData::m_FoodId, foodId);
}

bool Sight::CanCook(int foodId) const
{
    const Food& food = FoodOf(foodId);
    if (food.m_NeedRecipe && !ProgressOf(foodId).m_HasRecipe)
        return false;
    // Places in the list that hold emptyId ask for nothing. A needed food without a record is
    // judged by the level of a fresh one.
    return std::ranges::all_of(food.m_NeedFoodList, [this](const NeedFood& need) {
        return need.m_Id == Food::emptyId || ProgressOf(need.m_Id).m_Level >= need.m_Level;
    });
}

int Sight::PortionsOf(int foodId) const
{
    const std::optional<int> slot = StockSlotOf(foodId);
    // Slots count from 1 and the vector from 0. A food without a slot may still have portions on
    // the stove.
    return (slot ? shop.foodStocker.stockList()[*slot - 1].m_Count : 0) + shop.foodCooker.GetReserveCookCount(foodId);
}

int Sight::BatchesToLevel(int foodId, int level) const
{
    FoodSaveData progress = ProgressOf(foodId);
    int batches = 0;
    // Plays the batches through on a copy, so the game's own record does not move. The check for
    // the highest level ends the loop when the level asked for is beyond it.
    for (; progress.m_Level < level && !progress.isLevelMax(); progress.AddCount())
        ++batches;
    // Only whole batches on the stove are taken off: with 10 to go and 12 portions cooking at 5 a
    // batch, 8 remain. m_CookCount must not be 0.
    return std::max(0, batches - shop.foodCooker.GetReserveCookCount(foodId) / FoodOf(foodId).m_CookCount);
}

std::optional<int> Sight::StockSlotOf(int foodId) const
{
    const std::vector<FoodStock>& slots = shop.foodStocker.stockList();
    const auto slot = std::ranges::find(slots, foodId, &FoodStock::m_FoodId);
    return slot != slots.end() ? std::optional(static_cast<int>(slot - slots.begin()) + 1) : std::nullopt;
}

CustomerSaveData Sight::StandingOf(int customerId) const
{
    return RecordOf(shop.storyTrigger.storyTriggerSaveData().m_CustomerDataList, &CustomerSaveData::m_CustomerId,
                    customerId);
}

bool Sight::ComesToday(int customerId) const
{
    const std::vector<TimeZone>& days = FindById(master.m_CustomerDataList, customerId)->m_TimeZone;
    return std::ranges::count(days, shop.timeZone.CreateViewData().m_CurrentTimeZone) > 0;
}

bool Sight::HasHeard(const Episode& episode) const
{
    // One id stands for everything heard up to it, which holds only while a guest's talk ids
    // ascend.
    return StandingOf(episode.m_CharacterId).m_LastViewTalkId >= episode.m_TalkId;
}

int Sight::MainEpisodeDue() const
{
    return shop.storyTrigger.storyTriggerSaveData().m_MainStoryData.m_TalkId;
}

bool Sight::HasSeenEnding() const
{
    return shop.storyTrigger.enableEnding();
}

RequestRamenSaveData Sight::StateOf(const Request& request) const
{
    return RecordOf(shop.requestRamenManager.requestRamenSaveDataList(), &RequestRamenSaveData::m_RequestRamenId,
                    request.m_Id);
}

const CreateRamenData& Sight::AnswerTo(const Request& request) const
{
    return *FindById(master.m_CreateRamenDataList, request.m_CreateRamenId);
}

std::vector<int> Sight::FoodsBehind(const Request& request) const
{
    const CreateRamenData& answer = AnswerTo(request);
    // The base comes first, then the ingredients in the order of the answer. A food behind two of
    // them is listed twice.
    std::vector<int> foodIds{FindById(master.m_BaseRamenDataList, answer.m_BaseRamenId)->m_FoodId};
    for (const int ingredientId : answer.m_IngredientList)
        foodIds.push_back(FindById(master.m_IngredientDataList, ingredientId)->m_FoodId);
    return foodIds;
}

bool Sight::IsComplete() const
{
    using std::ranges::all_of;
    // A food counts as soon as it can be cooked, even if it never was.
    return all_of(master.m_FoodDataList, [this](const Food& food) { return CanCook(food.m_Id); }) &&
           all_of(master.m_RequestRamenDataList, [this](const Request& each) { return StateOf(each).m_IsCreated; }) &&
           all_of(master.m_StoryTriggerDataList, [this](const Episode& episode) { return HasHeard(episode); });
}
}
