/*
 * Declares how debug effects reach the shop. A caller gathers references in a Shop, builds
 * DebugEffects from it and gives each menu choice to Apply, which calls the shop directly or goes
 * through a private method. The parts are only forward declared, which is enough for references
 * and spares includers their headers.
 */
#pragma once

#include "debug/menu/DebugEntity.h"

namespace Kettlemoor
{
class CreateRamenMasterDataRepository;
class DeliveryManager;
class IBgmController;
class ICustomerFoodSelector;
class ICustomerManager;
class ICustomerSelector;
class IDishWashController;
class IFacility;
class IFacilityRepository;
class IFeverController;
class IFoodStocker;
class IGameInformationController;
class IngredientRepository;
class ISeatManager;
class IStaminaController;
class ITimeZoneController;
class PlayerDataController;
class RamenHintController;
class RecipeManager;
class RequestRamenManager;
class StoryTrigger;
struct MasterData;

// What each row of the debug menu does to the shop. Any numbers may be given: an id is passed on as it is.
class DebugEffects
{
public:
    // Every member is a reference, so all of them must be bound when a Shop is made; leaving one
    // out does not compile.
    struct Shop
    {
        const MasterData& master;
        PlayerDataController& player;
        IStaminaController& stamina;
        ITimeZoneController& timeZone;
        IBgmController& bgm;
        IGameInformationController& information;
        IFeverController& fever;
        IFacility& facility;
        const IFacilityRepository& facilityRepository;
        RecipeManager& recipes;
        IFoodStocker& stocker;
        IDishWashController& dishWash;
        ICustomerSelector& customerSelector;
        ICustomerManager& customers;
        ICustomerFoodSelector& foodSelector;
        ISeatManager& seats;
        RequestRamenManager& requests;
        const CreateRamenMasterDataRepository& createRamenRepository;
        RamenHintController& ramenHints;
        IngredientRepository& ingredients;
        StoryTrigger& storyTrigger;
        DeliveryManager& delivery;
    };

    // Copying the Shop copies its references and not the parts behind them. The Shop passed in may
    // be a temporary, but the parts must outlive this object.
    explicit DebugEffects(const Shop& shop) : m_Shop(shop) {}

    // An effect that has no row is a std::invalid_argument.
    void Apply(const DebugEntity::EffectData& data);

private:
    void RemoveAllGameContent();
    void EnableAllRecipe(int typeNumber);
    void EnableAllStory();
    void SetBeforeEnding();
    void EnableAllFacility();
    void EnableAllRamenRequest();
    void CreateAllRamen();
    void EnableAllIngredients();
    // A count outside the range of passes is clamped inside, so Apply hands on both numbers as
    // typed.
    void PlayInformation(int kind, int count);
    void PlayCutIn(int kind, int count);

    Shop m_Shop;
};
}
