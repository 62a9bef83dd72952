/*
 * Turns steps into names and back through one table, in which a step's value is its index.
 */
#include "story/tutorial/TutorialStep.h"

#include <algorithm>
#include <array>

namespace Kettlemoor
{
namespace
{
// Must keep the order of the enum: Cook is 4, so its name is at index 4. A new step goes into both
// at the same place.
constexpr auto s_Names =
    std::to_array<std::string_view>({"Empty",        "Story",          "Info",          "CustomerEntryWait",
                                     "Cook",         "RecipeListWait", "RecipeList",    "RecipeDetailWait",
                                     "RecipeDetail", "CookWait",       "FoodStock",     "Order",
                                     "Eat",          "Payment",        "CookFoodStock", "FoodLevelWait",
                                     "FoodLevel",    "Dish",           "Wash",          "WashWait",
                                     "WashInfo",     "EndInfo"});
}

std::string_view ToString(TutorialStep step)
{
    // A negative value becomes a huge index, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(step);
    return index < s_Names.size() ? s_Names[index] : "";
}

TutorialStep TutorialStepNamed(std::string_view name)
{
    const auto found = std::ranges::find(s_Names, name);
    return found != s_Names.end() ? static_cast<TutorialStep>(found - s_Names.begin()) : TutorialStep::Empty;
}
}
