/*
 * Assembles the services of one scene around a freshly instantiated template. The template has to
 * come first, because the later initializers reach the runtime, its service registry and its mixer
 * through the scene node. The masks and the camera, header and backdrop components are then added
 * to named parts of that template.
 */
#include "framework/CommonLifetimeScope.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "framework/StaticCanvas.h"
#include "framework/masks/ModalMaskController.h"
#include "framework/views/CameraAdjuster.h"
#include "framework/views/SafeAreaAdjuster.h"

namespace Pendral
{
namespace
{
// Called from the first member initializer, so the start is logged and the nodes exist before any
// other member is built.
Engine::Node& BuildScene(Engine::Node& sceneRoot, std::string_view sceneTemplate)
{
    Engine::Log::Debug("CommonLifetimeScope Configure Start");
    return sceneRoot.GetRuntime().templates.Instantiate(sceneTemplate, sceneRoot);
}
}

// Members are built in the order of the header, whatever the order here. dialogs needs
// modalChanger, backKey, audioPlayer and templateLoader to stand above it there.
CommonLifetimeScope::CommonLifetimeScope(Engine::Node& sceneRoot, std::string_view sceneTemplate, StaticCanvas& lasting,
                                         std::string_view closeSound)
    : scene(BuildScene(sceneRoot, sceneTemplate)), services(scene.GetRuntime().services),
      backgroundObserver(scene.GetRuntime().isBackground()), backKey(services, scene.GetRuntime().input),
      audioRepository(scene.GetRuntime().mixer), audioSE(lasting.audioObjectFactory),
      audioVoice(lasting.audioObjectFactory),
      audioPlayer(services, lasting.audioBGM, audioSE, audioVoice, audioRepository),
      dialogs{modalChanger, backKey, audioPlayer, templateLoader, closeSound},
      m_MenuMask(scene.Get("MenuMask").Add<MenuMaskView>()), m_ModalMask(scene.Get("ModalMask").Add<ModalMaskView>())
{
    services.Provide(scene.Get("Backdrop").Add<ModalMaskController>());
    scene.Get("Camera").Add<CameraAdjuster>();
    scene.Get("HeaderArea").Add<SafeAreaAdjuster>();
    Engine::Log::Debug("CommonLifetimeScope Configure End");
}
}
