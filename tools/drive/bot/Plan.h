#pragma once

#include "drive/bot/Sight.h"

// What the bot decides. It goes by what the game shows a player: the needs in the recipe book and the story list, the
// prices, the tips of the requests. It has no memory, so it can take up any save.
namespace Drive::Plan
{
// The foods worth a stock slot just now and low enough to be cooked again, the most pressing first. With stamina to
// spare it stocks more deeply.
std::vector<const Sight::Food*> Batches(const Sight& sight, bool hasStaminaToSpare);

// The cheapest facility on offer, affordable or not. Null once all are bought.
const Kettlemoor::FacilityData* NextFacility(const Sight& sight);

// An open request for which it has the ingredients, and create points for two tries.
const Sight::Request* RequestToDevelop(const Sight& sight);

// The answer's ingredients, with the last one mistaken. Nothing if the shelf has no other to mistake it for.
std::optional<std::vector<int>> FirstGuess(const Sight& sight, const Sight::Request& request);

// What each guest's next episode is waiting for, to explain a stall.
std::string Outstanding(const Sight& sight);
}
