/*
 * Answers the update question from a public flag, true until a test changes it.
 */
#pragma once

#include "delivery/DeliveryUpdateChecker.h"

namespace Kettlemoor
{
class MockDeliveryUpdateChecker : public IDeliveryUpdateChecker
{
public:
    bool CheckCanUpdate() const override { return canUpdate; }

    bool canUpdate = true;
};
}
