#pragma once

#include "engine/scene/Services.h"
#include "framework/audio/AudioBGM.h"
#include "framework/audio/AudioVolumeController.h"
#include "framework/transition/Transition.h"
#include "framework/views/TemplateLoader.h"

namespace Pendral
{
// What the framework keeps across scene loads: the curtain, the sound roots and the music.
// Building it also makes the templates' controls the framework's own.
class StaticCanvas
{
public:
    StaticCanvas(Engine::Runtime& runtime, ILogger& logger);
    ~StaticCanvas() { m_Root.Destroy(); }

private:
    Engine::Node& m_Root;
    SceneAnchorSelector m_Selector{m_Root};
    TemplateLoader m_TemplateLoader{m_Root, m_Selector};

public:
    Transition transition;
    Engine::Provided<AudioVolumeController> audioVolumeController;
    AudioObjectFactory audioObjectFactory{m_TemplateLoader};
    AudioBGM audioBGM;
};
}
