/*
 * Reports loading as finished from the first call on.
 */
#pragma once

#include "foundation/save/LoadChecker.h"

namespace Kettlemoor
{
class MockLoadChecker : public ILoadChecker
{
public:
    bool IsLoadEnd() const override { return true; }
};
}
