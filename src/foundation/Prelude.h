#pragma once

#include "engine/async/Scheduler.h"
#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"
#include "engine/reactive/ReactiveProperty.h"

// The engine's everyday words, which the game uses without a prefix.
namespace Kettlemoor
{
using Engine::DateTime;
using Engine::Delay;
using Engine::DeltaTime;
using Engine::EndOfFrame;
using Engine::Frames;
using Engine::IClock;
using Engine::NextFrame;
using Engine::Observable;
using Engine::Owner;
using Engine::Random;
using Engine::ReactiveProperty;
using Engine::ReadOnlyReactiveProperty;
using Engine::Subject;
using Engine::Task;
using Engine::TimeSpan;
using Engine::Unit;
using Engine::Vec2;
using Engine::WaitUntil;
using Engine::WhenAll;
}
