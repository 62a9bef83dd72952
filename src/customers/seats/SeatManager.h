/*
 * Keeps one record per seat and answers seating requests from that list, while ISeatObjectManager
 * shows the outcome in the scene. Events from facilities, the sink, fevers and taps change the
 * same records, so the lookups by guest and by number always read current state.
 */
#pragma once

#include "foundation/contracts/Customers.h"

namespace Kettlemoor
{
class IFacilityGetter;
class IFeverChecker;
class ISeatObjectManager;

// Who holds which seat. A seat is free again once its guest has left and the sink has taken its dishes.
class SeatManager : public ISeatManager, public Owner
{
public:
    SeatManager(ISeatObjectManager& seatObjects, IFacilityGetter& facility, IDishWashController& dishWash,
                IFeverChecker& fever, Random& random, ILogger& logger);

    const std::vector<SeatData>& seatDataList() const override { return m_SeatList; }
    // Replaces the records only; Load also redraws the dishes and reapplies the facilities.
    void SetSeatDataList(std::vector<SeatData> seatDataList) { m_SeatList = std::move(seatDataList); }

    // Gives nothing when no seat is free.
    std::optional<SeatIndexData> SelectSeat(const std::string& customerId) override;
    std::optional<SeatIndexData> SelectSeatTutorial(const std::string& customerId) override;
    void AddDishFromCustomerId(const std::string& customerId, int dishCount,
                               const std::vector<FoodType>& eatFoodTypeList) override;
    void RemoveCustomer(const std::string& customerId) override;
    void RemoveDish(int seatId) override;
    int GetFreeSheetCount() const override;
    void FreeAllSeatDebug() override;
    void Load(std::vector<SeatData> seatDataList) override;

private:
    void NumberSeats();
    void ApplyFacilities();
    void OnFever(FeverState feverState);
    SeatData* SeatOf(const std::string& customerId);
    SeatData* SeatNumbered(int seatId);

    // Held by reference, as are the other services, so they must outlive this object.
    ISeatObjectManager& m_SeatObjects;
    IFacilityGetter& m_Facility;
    IDishWashController& m_DishWash;
    Random& m_Random;
    ILogger& m_Logger;
    // Filled by the constructor from the facilities, including seats not yet enabled.
    std::vector<SeatData> m_SeatList;
};
}
