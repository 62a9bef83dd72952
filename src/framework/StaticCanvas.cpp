/*
 * Builds the canvas that stays across scene loads, and the lasting members that live on it.
 * BuildCanvas runs in the first initializer and provides the sound root, which the volume
 * controller then looks up among the services.
 */
#include "framework/StaticCanvas.h"

#include "engine/Runtime.h"
#include "framework/audio/AudioRootObject.h"
#include "framework/controls/ButtonBase.h"
#include "framework/controls/TextBase.h"
#include "framework/controls/ToggleBase.h"
#include "framework/transition/TransitionView.h"

namespace Pendral
{
namespace
{
Engine::Node& BuildCanvas(Engine::Runtime& runtime)
{
    // The tags are defined before the template is instantiated, so that they already hold for the
    // canvas's own controls.
    runtime.templates.DefineTag("button", [](Engine::Node& node) { node.Add<ButtonBase>(); });
    runtime.templates.DefineTag("toggle", [](Engine::Node& node) { node.Add<ToggleBase>(); });
    runtime.templates.DefineTag("label", [](Engine::Node& node) { node.Add<TextBase>(); });

    Engine::Node& canvas = runtime.templates.Instantiate("StaticCanvas", runtime.stage.LastingLayer());
    runtime.services.Provide(canvas.Get("AudioRoot").Add<AudioRootObject>());
    return canvas;
}
}

// The header's default initializers build the template loader and audioObjectFactory before
// audioBGM, which takes the factory.
StaticCanvas::StaticCanvas(Engine::Runtime& runtime, ILogger& logger)
    : m_Root(BuildCanvas(runtime)), transition(m_Root.Get("TransitionView").Add<TransitionView>(), logger),
      audioVolumeController(runtime.services, runtime.services.Get<AudioRootObject>(), runtime.mixer,
                            runtime.preferences),
      audioBGM(logger, audioObjectFactory)
{
}
}
