#pragma once

#include "foundation/contracts/Kitchen.h"

namespace Kettlemoor
{
// There is no fever until a test says otherwise.
class MockFeverChecker : public IFeverChecker
{
public:
    ReactiveProperty<FeverState>& onEnable() override { return m_OnEnable; }

private:
    ReactiveProperty<FeverState> m_OnEnable;
};
}
