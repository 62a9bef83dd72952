#pragma once

#include "foundation/Prelude.h"
#include "framework/SceneBase.h"

namespace Kettlemoor
{
class FontManager;
class IInitializer;

// What every scene of the game is started with.
struct SceneContext
{
    Pendral::CommonLifetimeScope& common;
    ILogger& logger;
    FontManager& fontManager;
    IInitializer& initializer;
};

// A scene of this game: it starts with the sounds, the fonts and the outside services, in that order.
class SceneBase : public Pendral::SceneBase
{
public:
    SceneBase(const SceneContext& context, const std::vector<IMenu*>& menuList);
    ~SceneBase() override;

protected:
    Task<> Init() override;

    ILogger& m_Logger;

private:
    FontManager& m_FontManager;
    IInitializer& m_Initializer;
};
}
