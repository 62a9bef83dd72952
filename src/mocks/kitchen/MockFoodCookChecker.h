#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
// The stove is idle until a test says otherwise.
class MockFoodCookChecker : public IFoodCookChecker
{
public:
    ReactiveProperty<bool>& onCookState() override { return m_OnCookState; }

private:
    ReactiveProperty<bool> m_OnCookState;
};
}
