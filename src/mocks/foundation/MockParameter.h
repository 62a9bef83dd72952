#pragma once

#include "foundation/data/Parameter.h"

namespace Kettlemoor
{
// Tuning under which guests order and eat almost at once.
struct MockParameter : Parameter
{
    MockParameter()
    {
        m_CustomerFeverMoveSpeed = 5;
        m_CustomerOrderSecondMin = 0.1f;
        m_CustomerOrderSecondMax = 0.5f;
        m_CustomerOrderSpeed = 0.5f;
        m_CustomerFeverOrderSpeed = 3;
        m_CustomerEatSecond = 0.5f;
        m_FeverSpanSpeed = 5;
    }
};
}
