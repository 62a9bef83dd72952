#pragma once

#include "framework/ChangeHooks.h"
#include "framework/Index.h"

namespace Pendral
{
// One dialog, stacked over the menu. Most derive from Dialog.
class IModal
{
public:
    virtual ~IModal() = default;
    virtual Index selfIndex() const = 0;
    virtual Task<> Begin() = 0;
    // Every frame while it is on the stack, opening included.
    virtual void Tick(float deltaTime) = 0;
    virtual Task<> Close() = 0;
    // May be called twice.
    virtual void Dispose() = 0;
};

class IPreModalChange
{
public:
    virtual ~IPreModalChange() = default;
    virtual void PreProcess() = 0;
};

class IPostModalChange
{
public:
    virtual ~IPostModalChange() = default;
    virtual void PostProcess() = 0;
};

using ModalHooks = ChangeHooks<IPreModalChange, IPostModalChange>;
}
