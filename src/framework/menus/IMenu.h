/*
 * The contract between full-screen menus and the machine that switches them, with hooks that run
 * before and after a switch.
 */
#pragma once

#include "framework/ChangeHooks.h"
#include "framework/Index.h"

namespace Pendral
{
// One full screen. A scene shows one at a time.
class IMenu
{
public:
    virtual ~IMenu() = default;
    virtual Index selfIndex() const = 0;
    virtual Task<> Begin() = 0;
    // Not called until Begin has finished, nor once the machine has started to replace the menu.
    virtual void Update(float deltaTime) = 0;
    virtual Task<> Close() = 0;
    virtual void Dispose() = 0;
};

class IPreMenuChange
{
public:
    virtual ~IPreMenuChange() = default;
    virtual void PreProcess() = 0;
};

class IPostMenuChange
{
public:
    virtual ~IPostMenuChange() = default;
    virtual void PostProcess() = 0;
};

using MenuHooks = ChangeHooks<IPreMenuChange, IPostMenuChange>;
}
