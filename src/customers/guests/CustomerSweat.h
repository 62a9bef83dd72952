#pragma once

#include "customers/PassingEffect.h"

namespace Kettlemoor
{
// The drops that fly from a guest who is being hurried.
class CustomerSweat : public PassingEffect
{
public:
    using PassingEffect::PassingEffect;

    void Set(int sortingOrder) { GetNode().sortingOrder = sortingOrder; }
};
}
