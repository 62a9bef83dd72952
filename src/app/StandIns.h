/*
 * Combines do-nothing implementations of several interfaces into one object.
 */
#pragma once

// Inert services, until the real ones are written.
#include "foundation/contracts/Delivery.h"
#include "foundation/contracts/Game.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Ramen.h"
#include "foundation/contracts/Services.h"
#include "foundation/contracts/Story.h"
#include "foundation/contracts/Title.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/menus/IMenu.h"
#include "framework/services/BackKeyController.h"

namespace Kettlemoor
{
// Has no general definition, so a StandIn for an interface without a specialisation does not
// compile.
template <class Interface>
struct Inert;

template <class... Interfaces>
struct StandIn : Inert<Interfaces>...
{
    void Tick() {}
};

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"
template <>
struct Inert<IStoryPlayer> : IStoryPlayer
{
    void Load() override {}
};

template <>
struct Inert<IEnding> : IEnding
{
    // A member, because onEnable() returns a reference that must outlast the call.
    ReactiveProperty<bool> m_onEnable;
    ReadOnlyReactiveProperty<bool>& onEnable() override { return m_onEnable; }
};

#pragma clang diagnostic pop
}
