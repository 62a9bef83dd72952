#pragma once

#include <string_view>

// What the debug menu can do.
namespace Kettlemoor::DebugEntity
{
enum class Effect
{
    Empty,
    Fever,
    AddCoin = 4,
    SetLevel,
    RecoverStamina,
    RemoveAlGameContent,
    AddWashDish,
    ActiveDelivery,
    ResultDelivery,
    ReserveVisitCustomer,
    AddSatisfactionToCustomerId,
    EnableAllRecipe,
    EnableAllStory,
    EnableEnding,
    SetBeforeEnding,
    EnableAllFacility,
    SetRecipeLevel,
    SetTimeZone,
    EnableAllRamenRequest,
    CreatedAllRamen,
    SetRamenHintPoint,
    EnableAllGuzai,
    PlayInformation,
    PlayCutIn,
    SetBgmCrossFadeMillisecond,
};

// The numbers that the menu lists. Not all of them are assigned.
inline constexpr int startEffect = 1;
inline constexpr int endEffect = 26;

// An effect, and the two numbers typed beside it.
struct EffectData
{
    Effect effect = Effect::Empty;
    int value1 = 0;
    int value2 = 0;
};

struct Definition
{
    Effect effect;
    std::string_view name;
    // Calls the two numbers A and B.
    std::string_view summary;
    // It is something to watch in the shop, so every dialog gets out of the way.
    bool closesAll = false;
};

// Null for a number that is not assigned.
const Definition* Find(Effect effect);
}
