/*
 * Offers a background state that nothing here changes.
 */
#pragma once

#include "framework/services/ApplicationBackgroundObserver.h"

namespace Pendral
{
// Always in the foreground.
class MockApplicationBackgroundObserver : public IApplicationBackgroundObserver
{
public:
    // Callers get the read-only side and cannot set it.
    ReadOnlyReactiveProperty<bool>& isBackground() override { return m_IsBackground; }

private:
    ReactiveProperty<bool> m_IsBackground;
};
}
