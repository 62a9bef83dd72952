/*
 * Holds the table of debug effects and finds rows in it. DebugContent takes a row's name and
 * summary from here, and DebugController reads whether the dialogs should close. Rows are matched
 * by their effect and not by position, so their order is free. A new effect needs a row here and a
 * case in DebugEffects::Apply.
 */
#include "debug/menu/DebugEntity.h"

#include <algorithm>

namespace Kettlemoor::DebugEntity
{
namespace
{
using enum Effect;

// Gives the bare true in the last column a name. Rows without it take the member's default, false,
// and leave the dialog open.
constexpr bool s_ClosesAll = true;

// The enumerators jump from Fever, 1, to AddCoin, 4, so 2 and 3 have no row. The kinds numbered in
// the summaries must agree with the choices made in DebugEffects.cpp.
constexpr Definition s_Definitions[] = {
    {Empty, "Empty", ""},
    {Fever, "Fever", "Start a fever.", s_ClosesAll},
    {AddCoin, "AddCoin", "Add A coins; a negative A takes them away."},
    {SetLevel, "SetLevel", "Set the shop's level to A.", s_ClosesAll},
    {RecoverStamina, "RecoverStamina", "Refill the stamina.", s_ClosesAll},
    {RemoveAlGameContent, "RemoveAlGameContent", "Clear the guests, the tables and the stock."},
    {AddWashDish, "AddWashDish", "Leave A loads in the sink."},
    {ActiveDelivery, "ActiveDelivery", "Ring the telephone now.", s_ClosesAll},
    {ResultDelivery, "ResultDelivery", "End the delivery's trip now.", s_ClosesAll},
    {ReserveVisitCustomer, "ReserveVisitCustomer", "Make customer A the next to arrive."},
    {AddSatisfactionToCustomerId, "AddSatisfactionToCustomerId", "Give customer A another B satisfaction."},
    {EnableAllRecipe, "EnableAllRecipe", "Master type A: 1 rice, 2 mains, 3 sides,\n4 drinks, 5 ramen, or else all."},
    {EnableAllStory, "EnableAllStory", "Mark everyone as met, and their stories as seen."},
    {EnableEnding, "EnableEnding", "Mark the ending as seen if A is above 0, or else as unseen."},
    {SetBeforeEnding, "SetBeforeEnding", "Make the main story's last episode due."},
    {EnableAllFacility, "EnableAllFacility", "Switch on every facility."},
    {SetRecipeLevel, "SetRecipeLevel", "Set food A to level B."},
    {SetTimeZone, "SetTimeZone", "Move on to day A: 1 is Sunday, 7 Saturday.", s_ClosesAll},
    {EnableAllRamenRequest, "EnableAllRamenRequest", "Receive every request."},
    {CreatedAllRamen, "CreatedAllRamen", "Answer the requests in order, up to the first that has its ramen already."},
    {SetRamenHintPoint, "SetRamenHintPoint", "Set the hint points to A."},
    {EnableAllGuzai, "EnableAllGuzai", "Discover every ingredient."},
    {PlayInformation, "PlayInformation",
     "Show notice A, B times: 1 level, 2 television, 3 delivery,\n4 stock, 5 stamina, 6 facility, or else all.",
     s_ClosesAll},
    {PlayCutIn, "PlayCutIn",
     "Show cut-in A, B times: 1 guest, 2 story, 3 food level,\n4 recipe, 5 request, or else all.", s_ClosesAll},
    {SetBgmCrossFadeMillisecond, "SetBgmCrossFadeMillisecond", "Set the music's cross-fade to A milliseconds."},
};
}

const Definition* Find(Effect effect)
{
    // Compares the effect member of each row in turn. The pointer leads into the constant table,
    // so it stays valid for the whole run and callers never free it.
    const Definition* const found = std::ranges::find(s_Definitions, effect, &Definition::effect);
    return found != std::end(s_Definitions) ? found : nullptr;
}
}
