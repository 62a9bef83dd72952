#pragma once

#include "engine/core/DateTime.h"

namespace Engine
{
// The machine's own wall clock, in its own time zone.
class SystemClock final : public IClock
{
public:
    DateTime Now() const override;
};
}
