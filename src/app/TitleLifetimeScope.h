#pragma once

#include "app/SceneLifetimeScope.h"

namespace Kettlemoor
{
// The splash, the title screen and their dialogs, in the order in which they are built.
class TitleLifetimeScope : public SceneLifetimeScope
{
    ConfigureLog m_Log{"TitleLifetimeScope"};

public:
    TitleLifetimeScope(Node& root, BaseLifetimeScope& lasting);

    void Tick() override;

    SceneBase scene{sceneContext, {}};
};
}
