#pragma once

#include "foundation/data/ScreenIndex.h"

#include <string_view>

namespace Kettlemoor
{
// Saves and master data hold these by number, so the numbers never change.

// All is for filters; no food has it.
enum class FoodType
{
    Empty,
    Ramen,
    Rice,
    MainDish,
    SideDish,
    DrinkAndDessert,
    All,
};

enum class FeverState
{
    Empty,
    Fever,
    SuperFever,
};

enum class FacilityEffect
{
    Empty,
    FoodStock,
    CustomerSeat,
    CookSpeed,
    CookStamina,
    OrderSpeed,
    Coin,
    FeverPowerup,
    AdSpan,
    DeleteAd,
    SkipRewardAd,
    CustomerSpan = 12,
    RecoverStamina,
    StaminaMax,
};

// The weekday in the game, which lasts a few real minutes.
enum class TimeZone
{
    Empty,
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};

// What the television grants.
enum class AdRewardType
{
    Empty,
    RecoverStamina,
    Fever,
    RecoverRamenCreatePoint,
};

enum class SelectReviewType
{
    Postpone,
    Start,
    Reject,
};

// The soup family of an ingredient.
enum class IngredientType
{
    Normal,
    CURRY,
    SIO,
    TONKOTSU,
    SESAME,
    MISO,
};

// What an ingredient does to a base's soup. NG: the two may not be combined.
enum class ChangeSoup
{
    STAY,
    CHANGE,
    NG,
};

enum class DeliveryType
{
    NORMAL,
    RAMEN,
};

enum class RequestRamenType
{
    DEFAULT,
    STORY,
    DELOIVERY,
};

// The enumerator's name; empty for a number that has none.
std::string_view ToString(FoodType value);
std::string_view ToString(FeverState value);
std::string_view ToString(FacilityEffect value);
std::string_view ToString(TimeZone value);
std::string_view ToString(AdRewardType value);
std::string_view ToString(IngredientType value);
}
