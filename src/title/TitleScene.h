#pragma once

#include "foundation/SceneBase.h"

namespace Pendral
{
class IAudioRepository;
}

namespace Kettlemoor
{
// Where the game opens, and where it returns from the shop. It always starts from the splash.
class TitleScene : public SceneBase
{
public:
    TitleScene(const SceneContext& context, IMenu& splash, IMenu& title);
    ~TitleScene() override;

    void Construct() override;

private:
    Task<> Init() override;

    Pendral::IAudioRepository& m_AudioRepository;
};
}
