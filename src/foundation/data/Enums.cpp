/*
 * Turns enum values into their names. Each overload passes its value and a list of names to
 * NameOf, which takes the value's number as a position in that list. A list must therefore follow
 * its enum's numbering, gaps included.
 */
#include "foundation/data/Enums.h"

#include "foundation/data/CustomerData.h"

namespace Kettlemoor
{
namespace
{
template <class Enum>
std::string_view NameOf(Enum value, std::initializer_list<std::string_view> names)
{
    // A negative number turns into a huge index here, so the one comparison below rejects both
    // ends of the range.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names.begin()[index] : std::string_view();
}
}

std::string_view ToString(FoodType value)
{
    return NameOf(value, {"Empty", "Ramen", "Rice", "MainDish", "SideDish", "DrinkAndDessert", "All"});
}

std::string_view ToString(FeverState value)
{
    return NameOf(value, {"Empty", "Fever", "SuperFever"});
}

std::string_view ToString(FacilityEffect value)
{
    // The entry after SkipRewardAd fills place 11, which the enum skips. Without it CustomerSpan,
    // 12, would read as RecoverStamina.
    return NameOf(value, {"Empty", "FoodStock", "CustomerSeat", "CookSpeed", "CookStamina", "OrderSpeed", "Coin",
                          "FeverPowerup", "AdSpan", "DeleteAd", "SkipRewardAd", "", "CustomerSpan", "RecoverStamina",
                          "StaminaMax"});
}

std::string_view ToString(TimeZone value)
{
    return NameOf(value, {"Empty", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
}

std::string_view ToString(AdRewardType value)
{
    return NameOf(value, {"Empty", "RecoverStamina", "Fever", "RecoverRamenCreatePoint"});
}

std::string_view ToString(IngredientType value)
{
    return NameOf(value, {"Normal", "CURRY", "SIO", "TONKOTSU", "SESAME", "MISO"});
}

std::string_view ToString(CustomerData::State value)
{
    return NameOf(value,
                  {"Empty", "Entry", "Sit", "Order", "Eat", "Payment", "Story", "StoryWait", "Leave", "Destroy"});
}
}
