/*
 * Ties the fonts to the life of a scene: Init loads them after the framework's start and before
 * the services, and the destructor disposes of them.
 */
#include "foundation/SceneBase.h"

#include "foundation/Initializer.h"
#include "foundation/text/FontManager.h"

namespace Kettlemoor
{
SceneBase::SceneBase(const SceneContext& context, const std::vector<IMenu*>& menuList)
    : Pendral::SceneBase(context.common, context.logger, menuList), m_Logger(context.logger),
      m_FontManager(context.fontManager), m_Initializer(context.initializer)
{
}

SceneBase::~SceneBase()
{
    // Runs before the framework's base destructor.
    m_FontManager.FontDispose();
}

Task<> SceneBase::Init()
{
    co_await Pendral::SceneBase::Init();
    co_await m_FontManager.InitFont();
    co_await m_Initializer.Init();
}
}
