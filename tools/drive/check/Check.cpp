#include "drive/check/Check.h"

#include "engine/Runtime.h"

namespace Drive
{
Report CheckContent(const Kettlemoor::MasterData& master, const Engine::Folders& folders)
{
    Engine::ManualClock clock;
    Engine::NoDesktop desktop;
    Engine::Runtime runtime(folders, clock, desktop, 0, Engine::Mixer::Output::Silent);

    Report report;
    for (const auto check : {CheckShop, CheckPeople, CheckPuzzles, CheckReach})
        check(master, report);
    for (const auto check : {CheckPictures, CheckTemplates, CheckTexts, CheckScene, CheckScreens})
        check(master, runtime, report);
    return report;
}
}
