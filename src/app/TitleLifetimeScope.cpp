/*
 * Starts the title scene once all the members are built, and ticks it after the base scope.
 */
#include "app/TitleLifetimeScope.h"

namespace Kettlemoor
{
TitleLifetimeScope::TitleLifetimeScope(Node& root, BaseLifetimeScope& lasting)
    : SceneLifetimeScope(root, "TitleScene", lasting)
{
    m_Log.End();
    scene.Construct();
}

void TitleLifetimeScope::Tick()
{
    SceneLifetimeScope::Tick();
    scene.Tick();
}
}
