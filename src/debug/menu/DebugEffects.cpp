/*
 * Carries out one debug effect at a time on the running shop. Apply switches on the effect, and
 * either hands the typed numbers straight to the part concerned or calls a private method that
 * works through several entries. Save records are reached by reference, so writing a field changes
 * the record itself. The two notice methods share Choice for picking kinds and repeat their work
 * in passes.
 */
#include "debug/menu/DebugEffects.h"

#include "delivery/DeliveryManager.h"
#include "foundation/contracts/Customers.h"
#include "foundation/contracts/Game.h"
#include "foundation/data/FindById.h"
#include "foundation/data/MasterData.h"
#include "foundation/player/IStaminaController.h"
#include "foundation/player/PlayerDataController.h"
#include "game/BgmController.h"
#include "kitchen/recipes/RecipeManager.h"
#include "ramen/create/CreateRamenMasterDataRepository.h"
#include "ramen/hint/RamenHintController.h"
#include "ramen/pickers/IngredientRepository.h"
#include "ramen/requests/RequestRamenManager.h"
#include "story/trigger/StoryTrigger.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kettlemoor
{
namespace
{
constexpr int s_MasteredCookCount = 1000;
constexpr int s_BeyondEveryTalkId = 99999;
constexpr int s_LastEpisodeSatisfaction = 10000;
// Also keeps the text keys in PlayInformation to one final digit: pass 5 gives STR_BUYINFO_009,
// while a sixth would give STR_BUYINFO_0010.
constexpr int s_PassMax = 5;

// 1 reads index 0, Rice, and 5 reads index 4, Ramen. 0, 6 and negative numbers give All without
// touching the array. The order must agree with the summary of EnableAllRecipe in DebugEntity.cpp.
FoodType FoodTypeNumbered(int number)
{
    using enum FoodType;
    constexpr FoodType types[] = {Rice, MainDish, SideDish, DrinkAndDessert, Ramen};
    return number >= 1 && number <= std::ssize(types) ? types[number - 1] : All;
}

// One of several kinds of notice, numbered from 1. Any other number chooses them all.
struct Choice
{
    int chosen;
    int kindCount;

    bool IsAll() const { return chosen < 1 || chosen > kindCount; }
    // With 3 chosen out of 6, only kind 3 passes. With 0 or 7 chosen, each kind the caller asks
    // about passes.
    bool Has(int kind) const { return IsAll() || kind == chosen; }
};
}

void DebugEffects::Apply(const DebugEntity::EffectData& data)
{
    using DebugEntity::Effect;
    // Bound by position, so this relies on the order of EffectData's members. Swapping value1 and
    // value2 there would still compile, and would exchange the two numbers here.
    const auto [effect, value1, value2] = data;
    // Every case but Empty returns, so only Empty and numbers without a case reach the throw at
    // the end.
    switch (effect)
    {
    case Effect::Fever:
        return m_Shop.fever.StartFever();
    case Effect::AddCoin:
        return m_Shop.player.AddCoin(value1);
    case Effect::SetLevel:
        return m_Shop.player.SetLevelDebug(value1);
    case Effect::RecoverStamina:
        return m_Shop.stamina.FullRecover();
    case Effect::RemoveAlGameContent:
        return RemoveAllGameContent();
    case Effect::AddWashDish:
        return m_Shop.dishWash.AddDishDebug(value1);
    case Effect::ActiveDelivery:
        return m_Shop.delivery.ActiveDebug();
    case Effect::ResultDelivery:
        return m_Shop.delivery.ResultDebug();
    case Effect::ReserveVisitCustomer:
        return m_Shop.customerSelector.SelectDebug(value1);
    case Effect::AddSatisfactionToCustomerId:
        m_Shop.storyTrigger.AddSatisfaction(value1, value2, {});
        return;
    case Effect::EnableAllRecipe:
        return EnableAllRecipe(value1);
    case Effect::EnableAllStory:
        return EnableAllStory();
    case Effect::EnableEnding:
        m_Shop.storyTrigger.storyTriggerSaveData().m_Ending = value1 > 0;
        return;
    case Effect::SetBeforeEnding:
        return SetBeforeEnding();
    case Effect::EnableAllFacility:
        return EnableAllFacility();
    case Effect::SetRecipeLevel:
        return m_Shop.recipes.SetLevelDebug(value1, value2);
    case Effect::SetTimeZone:
        return m_Shop.timeZone.ChangeTimeZoneDebug(value1);
    case Effect::EnableAllRamenRequest:
        return EnableAllRamenRequest();
    case Effect::CreatedAllRamen:
        return CreateAllRamen();
    case Effect::SetRamenHintPoint:
        return m_Shop.ramenHints.SetPointDebug(value1);
    case Effect::EnableAllGuzai:
        return EnableAllIngredients();
    case Effect::PlayInformation:
        return PlayInformation(value1, value2);
    case Effect::PlayCutIn:
        return PlayCutIn(value1, value2);
    case Effect::SetBgmCrossFadeMillisecond:
        return m_Shop.bgm.SetCrossFadeTimeMillisecond(value1);
    case Effect::Empty:
        break;
    }
    // A number such as 2 has no definition, so the message shows the number itself. Empty has one
    // and is reported by name.
    const DebugEntity::Definition* const definition = DebugEntity::Find(effect);
    const std::string name = definition ? std::string(definition->name) : std::to_string(static_cast<int>(effect));
    throw std::invalid_argument(fmt::format("{} の機能は実装されていません", name));
}

void DebugEffects::RemoveAllGameContent()
{
    // The guests, the food selector, the stock and the seats are each cleared by their own call,
    // guests first and seats last.
    m_Shop.customers.RemoveAllDebug();
    m_Shop.foodSelector.RemoveAllDebug();
    m_Shop.stocker.RemoveAllDebug();
    m_Shop.seats.FreeAllSeatDebug();
}

void DebugEffects::EnableAllRecipe(int typeNumber)
{
    const FoodType type = FoodTypeNumbered(typeNumber);
    // All switches the filter off: typing 2 touches the main dishes alone, while 0 or 6 covers the
    // whole list.
    for (const FoodMasterData& food : m_Shop.master.m_FoodDataList)
        if (type == FoodType::All || food.m_FoodType == type)
            m_Shop.recipes.EnableDebug(food.m_Id, s_MasteredCookCount);
}

void DebugEffects::EnableAllStory()
{
    for (const CustomerMasterData& customer : m_Shop.master.m_CustomerDataList)
    {
        // Must stay a reference, or the two writes below would change a copy and be lost.
        CustomerSaveData& record = m_Shop.storyTrigger.GetCustomerData(customer.m_Id);
        record.m_LastViewTalkId = s_BeyondEveryTalkId;
        record.m_EntryFlag = true;
    }
}

// Winds the main story back: the ending is unmarked, the satisfaction is set to its fixed value,
// and the last talk viewed is put one below the final id, so that the final one is still to come.
void DebugEffects::SetBeforeEnding()
{
    m_Shop.storyTrigger.storyTriggerSaveData().m_Ending = false;
    CustomerSaveData& cook = m_Shop.storyTrigger.GetCustomerData(StoryEntity::mainStoryId);
    cook.m_Satisfaction = s_LastEpisodeSatisfaction;
    cook.m_LastViewTalkId = StoryEntity::lastMainStoryId - 1;
    // Comes last, so that the trigger works from the record as rewritten above. The 0 asks for no
    // further increase.
    m_Shop.storyTrigger.AddMainSatisfaction(0);
}

void DebugEffects::EnableAllFacility()
{
    // Nothing checks whether a facility is on already, so every run asks for a notice for each of
    // them.
    for (const FacilityData& facility : m_Shop.facilityRepository.dataList())
    {
        m_Shop.facility.Enable(facility);
        m_Shop.information.PlayNewFacility(facility.m_AddInformation);
    }
}

void DebugEffects::EnableAllRamenRequest()
{
    // Leaves m_IsCreated as it was, so a request answered earlier stays answered.
    for (const RequestRamenData& request : m_Shop.master.m_RequestRamenDataList)
        m_Shop.requests.GetSaveData(request.m_Id).m_IsRequested = true;
}

void DebugEffects::CreateAllRamen()
{
    for (const RequestRamenData& request : m_Shop.master.m_RequestRamenDataList)
    {
        RequestRamenSaveData& record = m_Shop.requests.GetSaveData(request.m_Id);
        // Ends the whole run, not just this turn. If the third of five requests is created
        // already, the first two are filled in and the last two are left alone. A second run
        // therefore stops at the first request.
        if (record.m_IsCreated)
            return;
        record.m_IsRequested = true;
        record.m_IsCreated = true;
        // The request gives the id of a ramen to create, and that entry gives the food whose
        // recipe is added.
        m_Shop.recipes.AddRamenRecipe(
            m_Shop.createRamenRepository.GetCreateRamenData(request.m_CreateRamenId).m_AddFoodId);
    }
}

void DebugEffects::EnableAllIngredients()
{
    for (const IngredientData& ingredient : m_Shop.ingredients.dataList())
        m_Shop.ingredients.Open(ingredient.m_Id);
}

void DebugEffects::PlayInformation(int kind, int count)
{
    const Choice choice{.chosen = kind, .kindCount = 6};
    IGameInformationController& notices = m_Shop.information;
    // A count of 0 or less still makes one pass, and 9 makes five. With all kinds chosen, a count
    // of 2 asks for twelve notices, kinds 1 to 6 and then the same again.
    for (int pass = 1; pass <= std::clamp(count, 1, s_PassMax); ++pass)
    {
        if (choice.Has(1))
            notices.ShopLevelUp();
        if (choice.Has(2))
            notices.PlayTv();
        if (choice.Has(3))
            notices.PlayDelivery();
        if (choice.Has(4))
            notices.PlayOverStock();
        if (choice.Has(5))
            notices.PlayStaminaRecover("STR_SYSINFO_RECOVER_REWARDVIDEO");
        if (choice.Has(6))
            notices.PlayNewFacility(fmt::format("STR_BUYINFO_00{}", pass + 4));
    }
}

// Each pass shows other guests, stories, foods and requests. Those that the data lacks are left out.
void DebugEffects::PlayCutIn(int kind, int count)
{
    const Choice choice{.chosen = kind, .kindCount = 5};
    IGameInformationController& notices = m_Shop.information;
    for (int pass = 1; pass <= std::clamp(count, 1, s_PassMax); ++pass)
    {
        // Passes 1 to 5 ask for 10, 20, 30, 40 and 50. The result may be null, hence the test
        // before the story is shown.
        const StoryTriggerData* const story = m_Shop.storyTrigger.GetDebugData(10 * pass);
        // A single kind uses food ids 1 to 5. Showing all kinds uses 7 to 11 for foods and 2 to 6
        // for requests, so the ids differ between kinds within a pass.
        const FoodMasterData* const food = FindById(m_Shop.master.m_FoodDataList, choice.IsAll() ? pass + 6 : pass);
        const RequestRamenData* const request =
            FindById(m_Shop.master.m_RequestRamenDataList, choice.IsAll() ? pass + 1 : pass);

        // Guest ids 3 to 7 go out without a lookup here, unlike the stories, foods and requests.
        if (choice.Has(1))
            notices.PlayNewCustomer(pass + 2);
        if (choice.Has(2) && story)
            notices.PlayNewStory(*story);
        if (choice.Has(3) && food)
            notices.PlayFoodLevelUp(food->m_Id);
        if (choice.Has(4) && food)
            notices.PlayNewRecipe({food->m_Id});
        if (choice.Has(5) && request)
            notices.PlayRequestRamenReceip(*request);
    }
}
}
