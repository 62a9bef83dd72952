/*
 * Offers a flag that is kept elsewhere through an interface of its own. Nothing is copied, so a
 * subscriber is attached to the original flag, which must outlive this object.
 */
#pragma once

#include "framework/Prelude.h"

namespace Pendral
{
class IApplicationBackgroundObserver
{
public:
    virtual ~IApplicationBackgroundObserver() = default;
    // True while the application is paused or has lost the focus.
    virtual ReadOnlyReactiveProperty<bool>& isBackground() = 0;
};

class ApplicationBackgroundObserver : public IApplicationBackgroundObserver
{
public:
    explicit ApplicationBackgroundObserver(ReadOnlyReactiveProperty<bool>& engineFlag) : m_IsBackground(engineFlag) {}

    ReadOnlyReactiveProperty<bool>& isBackground() override { return m_IsBackground; }

private:
    ReadOnlyReactiveProperty<bool>& m_IsBackground;
};
}
