#pragma once

#include <string_view>

namespace Kettlemoor
{
// In the order in which they come.
enum class TutorialStep
{
    Empty,
    Story,
    Info,
    CustomerEntryWait,
    Cook,
    RecipeListWait,
    RecipeList,
    RecipeDetailWait,
    RecipeDetail,
    CookWait,
    FoodStock,
    Order,
    Eat,
    Payment,
    CookFoodStock,
    FoodLevelWait,
    FoodLevel,
    Dish,
    Wash,
    WashWait,
    WashInfo,
    EndInfo,
};

// Each is empty for what is no step.
std::string_view ToString(TutorialStep step);
TutorialStep TutorialStepNamed(std::string_view name);
}
