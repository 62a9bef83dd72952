/*
 * Checks a loaded save against the master data and throws at the first value the game could not
 * run with. ValidateSave runs one check per area: some only test ranges, others compare parts of
 * the save with each other, such as orders with reservations and cooking batches with free stock
 * slots. All of them report through Require and its range variants, and none changes the save.
 * Capacity supplies the upper limits for seats and slots from the master data.
 */
#include "foundation/save/SaveValidation.h"

#include "foundation/data/MasterData.h"
#include "foundation/data/SaveData.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace Kettlemoor
{
namespace
{
// Beyond anything that play reaches, and short of overflowing when more is added.
constexpr int s_CounterMax = 1'000'000'000;
// Applies to each pile separately, the one in the sink and the one being washed.
constexpr int s_SinkLoadMax = 8;
// Counts the dishes already served plus the one still awaited.
constexpr int s_DishesPerGuestMax = 3;
constexpr int s_DeliverySlotCount = 3;

// The value plays no part in the test. It only goes into the message, as the id or count that
// helps to find the bad entry.
void Require(bool condition, std::string_view problem, int value)
{
    if (!condition)
        throw std::runtime_error(fmt::format("{}: {}", problem, value));
}

// Both ends are allowed. Enums are compared by their underlying value, and the cast to int is
// there so that the message can print them.
template <class T>
void RequireRange(std::string_view name, T value, T min, T max)
{
    if (value < min || value > max)
        throw std::runtime_error(fmt::format("{} is out of range: {}", name, static_cast<int>(value)));
}

// Negative counts pass too. With both at the limit, 1,000,000,000 + 1,000,000,000 still fits a
// 32-bit int, whose maximum is 2,147,483,647.
void RequireCounter(std::string_view name, int value)
{
    RequireRange(name, value, -s_CounterMax, s_CounterMax);
}

int SizeOf(const auto& list)
{
    return static_cast<int>(list.size());
}

// The seats, or the stock slots, of a shop that has bought everything.
int Capacity(const MasterData& master, FacilityEffect effect)
{
    int capacity = 0;
    for (const FacilityData& facility : master.m_FacilityDataList)
    {
        // A negative amount counts as nothing instead of lowering the total: 4, -1 and 2 give 6.
        if (facility.m_Effect == effect)
            capacity += std::max(facility.m_Int, 0);
    }
    return capacity;
}

void CheckPlayer(const PlayerData& player)
{
    RequireRange("the shop level", player.m_Level, 1, PlayerData::levelMax);
    RequireRange("the purse", player.m_Coin, 0, PlayerData::coinMax);
    RequireRange("the total of coins", player.m_TotalCoin, 0, PlayerData::coinMax);
}

void CheckFood(const FoodMasterData& food)
{
    // The save carries whole copies of food records, so their numbers are checked here rather than
    // looked up by id.
    RequireRange("a food's type", food.m_FoodType, FoodType::Empty, FoodType::All);
    RequireRange("a food's cost", food.m_Cost, 0, PlayerData::coinMax);
    RequireRange("a food's revenue", food.m_Revenue, 0, PlayerData::coinMax);
    RequireRange("a food's portions", food.m_CookCount, 0, FoodStock::stockMax);
    RequireRange("a food's stamina", food.m_Stamina, 0, s_CounterMax);
    RequireRange("a food's cooking time", food.m_CookTimeMillisecond, 0, s_CounterMax);
}

void CheckStock(const SaveData& save, const MasterData& master)
{
    // An empty list stands for the slots of a new game.
    const int slots = SizeOf(save.m_FoodStockList);
    // More slots than the shop can buy are accepted, fewer are not. With a capacity of 6, lists of
    // 0, 6 or 7 slots pass and one of 5 throws.
    Require(slots == 0 || slots >= Capacity(master, FacilityEffect::FoodStock), "too few stock slots", slots);

    const std::vector<FoodMasterData>& reserved = save.m_ReservedFoodData.m_foodList;
    std::ranges::for_each(reserved, CheckFood);
    for (const FoodStock& slot : save.m_FoodStockList)
    {
        CheckFood(slot.m_FoodData);
        // The id is stored both in the slot and in its food record. The later checks go by the
        // slot's own id, so the two must agree.
        Require(slot.m_FoodData.m_Id == slot.m_FoodId, "a slot holds two foods at once", slot.m_FoodId);
        RequireRange("a slot's portions", slot.m_Count, 0, FoodStock::stockMax);
        // The reserved list has one entry per portion: three entries for food 7 need a slot of
        // food 7 to hold at least 3.
        Require(std::ranges::count(reserved, slot.m_FoodId, &FoodMasterData::m_Id) <= slot.m_Count,
                "more is reserved than stocked of a food", slot.m_FoodId);
    }
}

// Facilities that the save does not mention are as in a new game.
int OwnedStockSlots(const SaveData& save, const MasterData& master)
{
    int slots = 0;
    for (const FacilityData& facility : master.m_FacilityDataList)
    {
        // The master data gives the starting state, and a saved entry with the same effect and
        // effect id overrides it. If several match, the last one decides.
        bool isOwned = facility.m_Enable || facility.m_DefaultEnable;
        for (const FacilityData& saved : save.m_FacilityDataList)
            if (saved.m_Effect == facility.m_Effect && saved.m_EffectId == facility.m_EffectId)
                isOwned = saved.m_Enable;
        // A paid facility counts even when the save has it disabled.
        if (facility.m_Effect == FacilityEffect::FoodStock && (isOwned || facility.m_Paid))
            slots += facility.m_Int;
    }
    return slots;
}

// A batch is begun only if there will be a slot for it.
void CheckQueue(const SaveData& save, const MasterData& master)
{
    // A set, because batches of the same food share a slot: batches of foods 3, 3 and 5 wait for
    // two slots, not three.
    std::set<int> awaitingSlot;
    for (const FoodMasterData& batch : save.m_FoodCookerSaveData.m_CookFoodList)
    {
        CheckFood(batch);
        awaitingSlot.insert(batch.m_Id);
    }
    int freeSlots = OwnedStockSlots(save, master);
    for (const FoodStock& slot : save.m_FoodStockList)
    {
        freeSlots -= !slot.IsEmpty();
        // Food that already has a slot goes into that one and needs no new one. With two owned
        // slots, one of them holding food 3, batches of 3 and 5 leave only 5 waiting for the one
        // free slot, which passes.
        awaitingSlot.erase(slot.m_FoodId);
    }
    // The test for empty is needed because freeSlots can fall below zero when more slots are
    // filled than owned. With nothing waiting, 0 <= -1 would otherwise reject the save.
    Require(awaitingSlot.empty() || SizeOf(awaitingSlot) <= freeSlots, "there is no slot for what is cooking",
            SizeOf(awaitingSlot));
}

void CheckKitchen(const SaveData& save)
{
    for (const FoodSaveData& progress : save.m_FoodSaveDataList)
    {
        // Level 0 is valid for a food, whereas the shop's level starts at 1.
        RequireRange("a food's level", progress.m_Level, 0, FoodSaveData::levelMax);
        RequireCounter("a food's batches to go", progress.m_NextCount);
    }
    RequireRange("the pile in the sink", save.m_DishWashData.m_DishCount, 0, s_SinkLoadMax);
    RequireRange("the pile being washed", save.m_DishWashData.m_WashCount, 0, s_SinkLoadMax);
}

void CheckSeats(const std::vector<SeatData>& seats, int seatCount)
{
    Require(!seats.empty(), "too few seats", 0);
    std::set<int> numbers;
    for (const SeatData& seat : seats)
    {
        // Together with the test for duplicates, this keeps the list from being longer than
        // seatCount. It may be shorter.
        RequireRange("a seat's number", seat.m_Data.m_Id, 1, seatCount);
        // The insertion doubles as the test: second is false when the number was already in the
        // set.
        Require(numbers.insert(seat.m_Data.m_Id).second, "a seat is listed twice", seat.m_Data.m_Id);
        RequireCounter("a seat's dishes", seat.m_DishCount);
        for (const FoodType type : seat.m_EatFoodTypeList)
            RequireRange("a dish's type", type, FoodType::Empty, FoodType::All);
    }
}

// A talk that only hands over a request has a row and no lines.
void CheckTalk(const MasterData& master, int talkId, int tellerId, bool isPlayed = true)
{
    // Zero stands for no talk, so callers can pass an unset id without testing it first.
    if (talkId == 0)
        return;
    // Talk and teller must match in the same row. A talk that exists but belongs to another
    // character is refused.
    const bool hasRow = std::ranges::any_of(master.m_StoryTriggerDataList, [=](const StoryTriggerData& row) {
        return row.m_TalkId == talkId && row.m_CharacterId == tellerId;
    });
    // Clearing isPlayed excuses only the missing lines. The trigger row is required either way.
    Require(hasRow && (!isPlayed || FindById(master.m_StoryDataList, talkId)), "there is no such talk", talkId);
}

bool IsWaitingForFood(const CustomerData& guest)
{
    // A next food may be present with id 0, which counts as waiting for nothing.
    return guest.m_NextFoodData && guest.m_NextFoodData->m_Id > 0;
}

void CheckGuest(const CustomerData& guest, const MasterData& master)
{
    using State = CustomerData::State;
    const int id = guest.m_Data.m_Id;
    const CustomerMasterData* const customer = FindById(master.m_CustomerDataList, id);
    // The pointer is tested first, since an unknown id finds no row to read m_CanEntry from.
    Require(customer && customer->m_CanEntry, "there is no such customer", id);
    RequireRange("a guest's state", guest.m_State, State::Empty, State::Destroy);
    RequireRange("a guest's seat", guest.m_SeatData.m_Id, 1, Capacity(master, FacilityEffect::CustomerSeat));

    // The bool adds 1 for the awaited dish: two served and one awaited make 3 and pass, three
    // served and one awaited make 4 and throw.
    RequireRange("a guest's dishes", SizeOf(guest.m_OrderFoodList) + IsWaitingForFood(guest), 0, s_DishesPerGuestMax);
    for (const FoodEatTimer& dish : guest.m_OrderFoodList)
        CheckFood(dish.m_FoodData);
    if (guest.m_NextFoodData)
        CheckFood(*guest.m_NextFoodData);

    if (guest.m_State == State::Order)
        Require(IsWaitingForFood(guest), "a guest has ordered nothing", id);
    if (guest.m_State == State::Story)
    {
        // Zero has to be refused here, because CheckTalk would let it through as no talk.
        Require(guest.m_TalkData && guest.m_TalkData->m_PlayTalkId != 0, "a guest has no story to tell", id);
        // A request id of -1 means that the talk hands over no request, so it must have lines to
        // play.
        CheckTalk(master, guest.m_TalkData->m_PlayTalkId, guest.m_TalkData->m_CustomerId, guest.m_RequestRamenId == -1);
        RequireCounter("a story's points", guest.m_TalkData->m_AddMainSatisfaction);
    }
}

// A guest whose dish is not held for them could never be served, and would keep their seat for ever.
void CheckOrders(const SaveData& save)
{
    std::map<int, int> orders;
    for (const CustomerData& guest : save.m_CustomerDataList)
    {
        // Guests in other states are left out of the count, even if they still carry a next food.
        const bool isServable =
            guest.m_State == CustomerData::State::Order || guest.m_State == CustomerData::State::Eat;
        if (isServable && IsWaitingForFood(guest))
            ++orders[guest.m_NextFoodData->m_Id];
    }
    for (const auto [foodId, count] : orders)
    {
        // Two guests waiting for food 7 need two entries of 7 in the list. Entries beyond that are
        // accepted.
        const auto reserved = std::ranges::count(save.m_ReservedFoodData.m_foodList, foodId, &FoodMasterData::m_Id);
        const bool isStocked = std::ranges::count(save.m_FoodStockList, foodId, &FoodStock::m_FoodId) > 0;
        // CheckStock has made sure that a slot holds at least as many portions as are reserved of
        // its food, so finding a slot is enough here.
        Require(isStocked && reserved >= count, "an ordered dish is not reserved", foodId);
    }
}

void CheckGuests(const SaveData& save, const MasterData& master)
{
    // The views point into the save's own strings, which outlive this set.
    std::set<std::string_view> guids;
    for (const CustomerData& guest : save.m_CustomerDataList)
    {
        Require(!guest.m_Guid.empty() && guids.insert(guest.m_Guid).second, "a guest has no guid of their own",
                guest.m_Data.m_Id);
        CheckGuest(guest, master);
    }
    RequireCounter("the count of arrivals", save.m_CustomerControllData.m_CustomerCount);
    for (const CustomerHintControllData& hint : save.m_CustomerHintControllDataList)
        RequireCounter("a count of visits", hint.m_EnterCount);
}

void CheckStories(const SaveData& save, const MasterData& master)
{
    const StoryPlayingData& playing = save.m_StoryPlayingData;
    CheckTalk(master, playing.m_TalkId, playing.m_CustomerId, playing.m_RequestRamenId == -1);
    RequireCounter("a story's points", playing.m_AddMainCount);
    // Main stories have a fixed teller and use the default for isPlayed, so they need both a row
    // and lines.
    CheckTalk(master, save.m_PlayingMainStorySaveData.m_TalkId, StoryEntity::mainStoryId);
    CheckTalk(master, save.m_StoryTriggerSaveData.m_MainStoryData.m_TalkId, StoryEntity::mainStoryId);
    for (const CustomerSaveData& customer : save.m_StoryTriggerSaveData.m_CustomerDataList)
        RequireCounter("a customer's satisfaction", customer.m_Satisfaction);
}

// The game saves no tutorial. One that is asked for all the same needs an empty shop, or it could never be finished.
void CheckTutorial(const SaveData& save)
{
    // Dishes left behind occupy a seat just as a guest does.
    const auto isTaken = [](const SeatData& seat) { return !seat.m_CustomerId.empty() || seat.m_DishCount > 0; };
    const bool isEmpty = save.m_CustomerDataList.empty() && std::ranges::none_of(save.m_SeatDataList, isTaken) &&
                         std::ranges::all_of(save.m_FoodStockList, &FoodStock::IsEmpty) &&
                         save.m_FoodCookerSaveData.m_CookFoodList.empty() && save.m_DishWashData == DishWashData{};
    Require(!save.m_IsTutorial || isEmpty, "the tutorial is set in a busy shop", SizeOf(save.m_CustomerDataList));
}

void CheckDelivery(const DeliveryResultData& result, const MasterData& master)
{
    // Must come before the order is dereferenced, since only a pending result is expected to have
    // one.
    if (!result.IsPending())
        return;
    const DeliveryData& order = *result.m_DeliveryData;
    CheckTalk(master, order.m_TalkId, order.m_CustomerId);
    Require(FindById(master.m_DeliveryAnswerDataList, order.m_Id), "there is no such delivery", order.m_Id);
    Require(FindById(master.m_CustomerDataList, order.m_CustomerId), "there is no such customer", order.m_CustomerId);
    RequireRange("the dishes sent", SizeOf(result.m_FoodIdList), 0, s_DeliverySlotCount);
}
}

void ValidateSave(const SaveData& save, const MasterData& master)
{
    // Each check stands alone and only reads, so their order decides merely which of several
    // problems is named.
    CheckPlayer(save.m_PlayerData);
    CheckStock(save, master);
    CheckQueue(save, master);
    CheckKitchen(save);
    CheckSeats(save.m_SeatDataList, Capacity(master, FacilityEffect::CustomerSeat));
    CheckGuests(save, master);
    CheckOrders(save);
    CheckStories(save, master);
    CheckTutorial(save);
    CheckDelivery(save.m_DeliverySaveData.m_ResultData, master);
    RequireRange("the weekday", save.m_TimeZoneData.m_TimeZone, TimeZone::Empty, TimeZone::Saturday);
    RequireCounter("the count of loads", save.m_ReviewData.m_LoadCount);
}
}
