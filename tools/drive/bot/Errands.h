#pragma once

#include "drive/bot/Hands.h"
#include "drive/bot/Sight.h"

// How the bot works each of the game's screens.
namespace Drive::Errands
{
// These start in the shop with no dialog open. Each gives up at once if another dialog has got in first.
void Cook(Hands& hands, const Sight& sight, const Sight::Food& food);
void Buy(Hands& hands, const Kettlemoor::FacilityData& facility);
// Gets it wrong once, buys a hint, and gets it right.
void Develop(Hands& hands, const Sight& sight, const Sight::Request& request);

// Sees the dialog on top through, whichever it is, short of the ending.
void AttendToDialog(Hands& hands, const Sight& sight);

// Neither has a sight of the shop, which comes and goes under them.
void EnterShop(Hands& hands);
void WatchEnding(Hands& hands);
}
