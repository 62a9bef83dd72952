/*
 * Gives the game's namespace short names for engine and framework types, so that its headers can
 * mention them without a prefix. Async, time, geometry, ownership and reactive types come complete
 * from the included headers, while the controls, views and services are only declared.
 */
#pragma once

#include "engine/async/Scheduler.h"
#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Engine
{
// These declarations are enough for references, pointers and function signatures. Code that calls
// a member, derives from a type or holds one by value must include its full header.
class Animator;
class Component;
class Image;
class Label;
class Node;
class Pager;
class Particles;
class Prototype;
class ScrollView;
template <class T>
class Handle;
}

namespace Pendral
{
// A using line further down needs its name declared here or in an included header. The framework's
// SceneBase is left out because the game has a class of that name, and a using for it would clash.
class ButtonBase;
class DialogBase;
class IApplicationBackgroundObserver;
class IAudioPlayer;
class IBackKeyController;
class ILogger;
class IMenu;
class IMenuStateChanger;
class IModalStateChanger;
class ITemplateLoader;
class ITimer;
class ITransition;
class ModalViewBase;
class TextBase;
class ToggleBase;
class ViewBase;
struct DialogContext;
// An enum class declared this way has int beneath it and can already be passed by value, but its
// enumerators need the full header. The definition must keep int as its underlying type.
enum class SceneAnchorIndex;
enum class ViewLife;
template <class Base>
class ClosableView;
template <class PresenterType>
class Dialog;
template <class ViewType>
class Presenter;
template <class Base>
class QuestionView;
}

// The everyday words of the engine and the framework, which the game uses without a prefix.
namespace Kettlemoor
{
using Engine::Animator;
using Engine::Component;
using Engine::DateTime;
using Engine::Delay;
using Engine::DeltaTime;
using Engine::EndOfFrame;
using Engine::Frames;
using Engine::Handle;
using Engine::IClock;
using Engine::Image;
using Engine::Label;
using Engine::NextFrame;
using Engine::Node;
using Engine::Observable;
using Engine::Owner;
using Engine::Pager;
using Engine::Particles;
using Engine::Prototype;
using Engine::Random;
using Engine::ReactiveProperty;
using Engine::ReadOnlyReactiveProperty;
using Engine::ScrollView;
using Engine::Subject;
using Engine::Task;
using Engine::TimeSpan;
using Engine::Unit;
using Engine::Vec2;
using Engine::WaitUntil;
using Engine::WhenAll;

using Pendral::ButtonBase;
using Pendral::ClosableView;
using Pendral::Dialog;
using Pendral::DialogBase;
using Pendral::DialogContext;
using Pendral::IApplicationBackgroundObserver;
using Pendral::IAudioPlayer;
using Pendral::IBackKeyController;
using Pendral::ILogger;
using Pendral::IMenu;
using Pendral::IMenuStateChanger;
using Pendral::IModalStateChanger;
using Pendral::ITemplateLoader;
using Pendral::ITimer;
using Pendral::ITransition;
using Pendral::ModalViewBase;
using Pendral::Presenter;
using Pendral::QuestionView;
using Pendral::SceneAnchorIndex;
using Pendral::TextBase;
using Pendral::ToggleBase;
using Pendral::ViewBase;
using Pendral::ViewLife;
}
