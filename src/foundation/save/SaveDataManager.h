/*
 * Declares the manager that moves the game's state between its owners and the save files.
 * SaveOwners bundles references to every part that holds state, and the manager works through that
 * bundle together with the files, the load checker, the master data and the clock. Gather is const
 * and returns a record by value, while HandOver takes one and passes it the other way. Loading can
 * find nothing to hand over, which is why ReadSave returns an optional.
 */
#pragma once

#include "foundation/contracts/Customers.h"
#include "foundation/contracts/Delivery.h"
#include "foundation/contracts/Game.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Ramen.h"
#include "foundation/contracts/Services.h"
#include "foundation/contracts/Story.h"
#include "foundation/contracts/Title.h"
#include "foundation/data/SaveData.h"
#include "foundation/save/ISaveDataManager.h"

namespace Kettlemoor
{
class IStaminaController;
class LoadChecker;
class PlayerDataController;
struct MasterData;
struct SaveFiles;

// Everyone who keeps a part of the game's state.
struct SaveOwners
{
    // A reference has no default, so an owner added here must also be supplied wherever the struct
    // is built, or that code no longer compiles.
    TutorialChecker& tutorial;
    RamenHelpChecker& ramenHelp;
    PlayerDataController& player;
    IStaminaController& stamina;
    IFacilityRepository& facilityRepository;
    IFacility& facility;
    ICustomerSpanController& customerSpan;
    IDishWashController& dishWash;
    ISeatManager& seats;
    IRequestRamenManager& requests;
    IFoodStocker& stocker;
    ICustomerFoodSelector& foodSelector;
    IFoodCooker& cooker;
    IStoryTrigger& storyTrigger;
    IRecipeManager& recipes;
    IStoryRepository& storyRepository;
    IStoryPlayer& storyPlayer;
    ICustomerHintController& customerHints;
    IDeliveryManager& delivery;
    ITimeZoneController& timeZone;
    ICustomerManager& customers;
    IRewardChecker& reward;
    IReview& review;
    IRamenCreatePointController& createPoints;
    IRamenHintController& ramenHints;
    IIngredientRepository& ingredients;
};

// Gathers the game from its owners into the save files, and hands it back to them. It holds none of it itself.
class SaveDataManager : public ISaveDataManager
{
public:
    // Nearly everything passed in is kept by reference, so it must outlive the manager.
    SaveDataManager(const SaveOwners& owners, SaveFiles& files, LoadChecker& loadChecker, const MasterData& master,
                    const IClock& clock, ILogger& logger);

    // Hands out the manager's own subject, so the reference is good only while the manager lives.
    Observable<>& onBeforeSave() override { return m_OnBeforeSave; }
    void Save() override;
    bool TrySave() override;
    LoadResult Load() override;

    // What a save would hold now.
    SaveData Gather() const;

private:
    void LoadFacilities();
    std::optional<SaveData> ReadSave();
    void HandOver(const SaveData& data);

    // A copy of the bundle, not of the owners. Its reference members cannot be rebound, so the set
    // stays fixed for the manager's lifetime.
    SaveOwners m_Owners;
    SaveFiles& m_Files;
    LoadChecker& m_LoadChecker;
    const MasterData& m_Master;
    const IClock& m_Clock;
    ILogger& m_Logger;
    Subject<> m_OnBeforeSave;
};
}
