#pragma once

#include "framework/Prelude.h"

namespace Pendral
{
class ILogger;

class ITransition
{
public:
    virtual ~ITransition() = default;
    // Completes when the screen is covered; or at once, if a transition is running.
    virtual Task<> Start() = 0;
    // Completes when it is uncovered; or at once, if none is.
    virtual Task<> End() = 0;
};

class ITransitionView
{
public:
    virtual ~ITransitionView() = default;
    virtual Task<> StartView() = 0;
    virtual Task<> EndView() = 0;
};

class TransitionPresenter
{
public:
    explicit TransitionPresenter(ITransitionView& view) : m_View(view) {}

    Task<> Start() { return m_View.StartView(); }
    Task<> End() { return m_View.EndView(); }

private:
    ITransitionView& m_View;
};

// Covers the screen while one scene gives way to the next. One scene starts it and the next ends it,
// so it outlives both.
class Transition : public ITransition, public Owner
{
public:
    Transition(ITransitionView& view, ILogger& logger) : m_Presenter(view), m_Logger(logger) {}

    Task<> Start() override;
    Task<> End() override;

private:
    TransitionPresenter m_Presenter;
    ILogger& m_Logger;
    bool m_IsTransitioning = false;
};
}
