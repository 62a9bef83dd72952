#pragma once

#include "app/SceneLifetimeScope.h"
#include "debug/check/AudioTest.h"
#include "debug/check/TestLocale.h"

namespace Kettlemoor
{
// The developers' scene, for checking the music and the language by hand. It has no menus and no dialogs.
class CheckLifetimeScope : public SceneLifetimeScope
{
public:
    CheckLifetimeScope(Node& root, BaseLifetimeScope& lasting) : SceneLifetimeScope(root, "CheckScene", lasting)
    {
        scene.Construct();
    }

    AudioTest& audioTest = Attach<AudioTest>("AudioTest", audio);
    TestLocale testLocale{runtime.strings, runtime.preferences};
    SceneBase scene{sceneContext, {}};
};
}
