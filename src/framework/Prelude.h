#pragma once

#include "engine/async/Scheduler.h"
#include "engine/reactive/ReactiveProperty.h"

// The engine's everyday words, which the framework uses unqualified.
namespace Pendral
{
using Engine::FailureOf;
using Engine::NextFrame;
using Engine::Observable;
using Engine::Owner;
using Engine::ReactiveProperty;
using Engine::ReadOnlyReactiveProperty;
using Engine::Subject;
using Engine::Task;
using Engine::WaitUntil;
using Engine::WhenAll;
}
