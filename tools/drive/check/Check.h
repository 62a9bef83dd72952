#pragma once

#include "drive/check/Report.h"
#include "foundation/data/FindById.h"
#include "foundation/data/MasterData.h"

namespace Engine
{
class Runtime;
}

// The game's code trusts its content. These hold the content to what the code assumes.
namespace Drive
{
void CheckShop(const Kettlemoor::MasterData& master, Report& report);
void CheckPeople(const Kettlemoor::MasterData& master, Report& report);
void CheckPuzzles(const Kettlemoor::MasterData& master, Report& report);
// That a new game can come to every food, request, order and episode.
void CheckReach(const Kettlemoor::MasterData& master, Report& report);

void CheckPictures(const Kettlemoor::MasterData& master, Engine::Runtime& runtime, Report& report);
void CheckTemplates(const Kettlemoor::MasterData& master, Engine::Runtime& runtime, Report& report);
void CheckTexts(const Kettlemoor::MasterData& master, Engine::Runtime& runtime, Report& report);
// That the templates have a place for everything in the master data, and start as the code takes them to.
void CheckScene(const Kettlemoor::MasterData& master, Engine::Runtime& runtime, Report& report);
void CheckScreens(const Kettlemoor::MasterData& master, Engine::Runtime& runtime, Report& report);

// All of them.
Report CheckContent(const Kettlemoor::MasterData& master, const std::string& assets);

// The foods that each used slot of an order accepts.
std::vector<std::vector<int>> SlotsOf(const Kettlemoor::DeliveryAnswerData& answer);
}
