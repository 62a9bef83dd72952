/*
 * Assigns seats to guests and tracks the dishes they leave, keeping its own records and the
 * scene's seats in step. A guest takes a seat, leaves dishes on it under their customer id, and is
 * then removed; a tap later sends the dishes to the sink. Events drive the rest: facility changes
 * enable or disable seats, the sink's state colours the piles, and a fever clears all dishes. Most
 * work goes through two lookups, by customer id and by seat number.
 */
#include "customers/seats/SeatManager.h"

#include "customers/seats/ISeatObjectManager.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/data/RandomEntry.h"
#include "framework/services/ILogger.h"

#include <algorithm>

namespace Kettlemoor
{
SeatManager::SeatManager(ISeatObjectManager& seatObjects, IFacilityGetter& facility, IDishWashController& dishWash,
                         IFeverChecker& fever, Random& random, ILogger& logger)
    : m_SeatObjects(seatObjects), m_Facility(facility), m_DishWash(dishWash), m_Random(random), m_Logger(logger)
{
    NumberSeats();
    facility.onEnable().Subscribe(*this, [this] { ApplyFacilities(); });
    // The sink reports after each load whether it is now full, and starting a wash makes room, so
    // the warning colour goes at once.
    dishWash.onAddDish().Subscribe(*this, [this](bool isFull) { m_SeatObjects.SetDishColor(isFull); });
    dishWash.onWash().Subscribe(*this, [this] { m_SeatObjects.SetDishColor(false); });
    fever.onEnable().Changes().Subscribe(*this, [this](FeverState state) { OnFever(state); });
    seatObjects.onDishClickCallback().Subscribe(*this, [this](int seatId) { RemoveDish(seatId); });
}

std::optional<SeatIndexData> SeatManager::SelectSeat(const std::string& customerId)
{
    // Asking again for a guest who is already seated gives the same seat, not a second one.
    if (const SeatData* const held = SeatOf(customerId))
        return held->m_Data;

    RandomEntry freeSeats(m_Random);
    // Free seats all enter the draw with weight 1, so none is favoured.
    for (const SeatData& seat : m_SeatList)
        if (seat.IsFree())
            freeSeats.Add(seat.m_Data.m_Id, 1);
    if (freeSeats.CheckIsEmpty())
        return std::nullopt;

    SeatData& seat = *SeatNumbered(freeSeats.Get());
    m_Logger.Log("Select Seat : {0}", seat.m_Data.m_Id);
    seat.m_CustomerId = customerId;
    return seat.m_Data;
}

std::optional<SeatIndexData> SeatManager::SelectSeatTutorial(const std::string& customerId)
{
    // Takes the first free seat in list order instead of drawing one, so the result is
    // predictable.
    const auto seat = std::ranges::find_if(m_SeatList, &SeatData::IsFree);
    if (seat == m_SeatList.end())
        return std::nullopt;
    seat->m_CustomerId = customerId;
    return seat->m_Data;
}

void SeatManager::AddDishFromCustomerId(const std::string& customerId, int dishCount,
                                        const std::vector<FoodType>& eatFoodTypeList)
{
    // The seat is found through its guest, so dishes have to be added before RemoveCustomer;
    // without a match nothing is recorded or shown.
    SeatData* const seat = SeatOf(customerId);
    if (!seat)
        return;
    m_Logger.Log("Add Dish : {0}", seat->m_Data.m_Id);
    seat->m_DishCount = dishCount;
    seat->m_EatFoodTypeList = eatFoodTypeList;
    m_SeatObjects.AddDish(seat->m_Data, dishCount, eatFoodTypeList);
}

void SeatManager::RemoveCustomer(const std::string& customerId)
{
    SeatData* const seat = SeatOf(customerId);
    if (!seat)
        return m_Logger.Log("{0}の座っていた席は存在しません", customerId);
    m_Logger.Log("Remove Customer : {0}", seat->m_Data.m_Id);
    seat->RemoveCustomer();
}

// However many dishes there are, a seat makes one load.
void SeatManager::RemoveDish(int seatId)
{
    // The sink is asked first: if it is full it refuses, and the dishes stay on the seat to be
    // tapped again later.
    if (!m_DishWash.AddDish())
        return;
    SeatData* const seat = SeatNumbered(seatId);
    if (!seat)
        return m_Logger.Log("{0}の番号が振られた席はありません", seatId);
    seat->RemoveDish();
    m_SeatObjects.RemoveDish(seat->m_Data);
}

int SeatManager::GetFreeSheetCount() const
{
    return static_cast<int>(std::ranges::count_if(m_SeatList, &SeatData::IsFree));
}

void SeatManager::FreeAllSeatDebug()
{
    for (SeatData& seat : m_SeatList)
    {
        seat.RemoveCustomer();
        seat.RemoveDish();
        m_SeatObjects.RemoveDish(seat.m_Data);
    }
}

void SeatManager::Load(std::vector<SeatData> seatDataList)
{
    SetSeatDataList(std::move(seatDataList));
    for (const SeatData& seat : m_SeatList)
        if (seat.m_DishCount > 0)
            m_SeatObjects.AddDish(seat.m_Data, seat.m_DishCount, seat.m_EatFoodTypeList);
    // Runs last so that the current facilities, not the loaded records, decide which seats are
    // enabled.
    ApplyFacilities();
}

// Seats that have yet to be bought get their numbers too.
void SeatManager::NumberSeats()
{
    // Numbers start at 1 and run on across facilities: one with m_Int 2 followed by one with 3
    // gives seats 1 to 2 and 3 to 5.
    int number = 0;
    for (const FacilityData& facility : m_Facility.GetAllData(FacilityEffect::CustomerSeat))
        for (int count = 0; count < facility.m_Int; ++count)
            m_SeatList.push_back(
                {.m_FacilityId = facility.m_EffectId, .m_Enable = facility.m_Enable, .m_Data = {++number}});
}

void SeatManager::ApplyFacilities()
{
    for (const FacilityData& facility : m_Facility.GetAllData(FacilityEffect::CustomerSeat))
        for (SeatData& seat : m_SeatList)
            if (seat.m_FacilityId == facility.m_EffectId)
                seat.m_Enable = facility.m_Enable;
}

// These dishes never reach the sink.
void SeatManager::OnFever(FeverState feverState)
{
    // The end of a fever also arrives here as a change, and must not clear dishes left since.
    if (feverState == FeverState::Empty)
        return;
    for (SeatData& seat : m_SeatList)
        seat.RemoveDish();
    m_SeatObjects.RemoveDishOnFever();
}

// The pointer leads into m_SeatList and must not be kept once Load or SetSeatDataList replaces the
// list.
SeatData* SeatManager::SeatOf(const std::string& customerId)
{
    const auto found = std::ranges::find(m_SeatList, customerId, &SeatData::m_CustomerId);
    return found == m_SeatList.end() ? nullptr : &*found;
}

SeatData* SeatManager::SeatNumbered(int seatId)
{
    const auto found = std::ranges::find(m_SeatList, SeatIndexData{seatId}, &SeatData::m_Data);
    return found == m_SeatList.end() ? nullptr : &*found;
}
}
