#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// Something that plays its clip once, and then is gone.
class PassingEffect : public Component
{
public:
    using Component::Component;

    void Update() override
    {
        if (m_Animator.HasEnded())
            GetNode().Destroy();
    }

private:
    Animator& m_Animator = GetNode().As<Animator>();
};
}
