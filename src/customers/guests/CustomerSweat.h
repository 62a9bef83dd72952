#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// The drops that fly from a guest who is being hurried. It goes when its clip is over.
class CustomerSweat : public Component
{
public:
    using Component::Component;

    void Set(int sortingOrder) { GetNode().sortingOrder = sortingOrder; }

    void Update() override
    {
        if (m_Animator.HasEnded())
            GetNode().Destroy();
    }

private:
    Animator& m_Animator = GetNode().As<Animator>();
};
}
