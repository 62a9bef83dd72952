#include "drive/check/Check.h"

#include "engine/Runtime.h"
#include "engine/platform/ScratchFolder.h"

namespace Drive
{
Report CheckContent(const Kettlemoor::MasterData& master, const std::string& assets)
{
    // Reading each language selects it, and that is not for a player's preferences to keep.
    const Engine::ScratchFolder data;
    Engine::ManualClock clock;
    Engine::NoDesktop desktop;
    Engine::Runtime runtime({.assets = assets, .data = data.Path()}, clock, desktop, 0, Engine::Mixer::Output::Silent);

    Report report;
    for (const auto check : {CheckShop, CheckPeople, CheckPuzzles, CheckReach})
        check(master, report);
    for (const auto check : {CheckPictures, CheckTemplates, CheckTexts, CheckScene, CheckScreens})
        check(master, runtime, report);
    return report;
}
}
