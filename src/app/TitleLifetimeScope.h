/*
 * Builds the objects of the title screen through member initialisers, with earlier members handed
 * to later ones. Members are built in the order they are declared, so moving one above something
 * it takes would pass on an object that does not exist yet.
 */
#pragma once

#include "app/FrontEndDialogs.h"
#include "app/SceneLifetimeScope.h"
#include "title/TitleBgmChanger.h"
#include "title/TitleScene.h"
#include "title/credits/StaffRoll.h"
#include "title/language/LanguageModal.h"
#include "title/menus/Splash.h"
#include "title/menus/Title.h"
#include "title/notices/AdTracking.h"

namespace Kettlemoor
{
// The splash, the title screen and their dialogs, in the order in which they are built.
class TitleLifetimeScope : public SceneLifetimeScope
{
    // Comes first so that it is built before the other members; the constructor body ends it once
    // they all stand.
    ConfigureLog m_Log{"TitleLifetimeScope"};

public:
    TitleLifetimeScope(Node& root, BaseLifetimeScope& lasting);

    void Tick() override;

    FrontEndDialogs frontEnd{dialogs, base};
    LanguageModal language{dialogs, base.fontManager};
    StaffRoll staffRoll{dialogs};
    AdTracking adTracking{dialogs, base.adManager};
    TitleBgmChanger bgmChanger{audio, frontEnd.setting};

    const MenuContext menus{templateLoader, common.menuChanger, transition, base.staticCanvas.audioVolumeController,
                            logger};
    Splash splash{menus};
    Title title{menus, dialogs, frontEnd.confirmRepository, frontEnd.review, base.adManager, localize, runtime};
    TitleScene scene{sceneContext, splash, title};
};
}
