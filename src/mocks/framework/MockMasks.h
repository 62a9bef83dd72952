/*
 * Supplies a mask that does nothing and a change that only runs its hooks, so hooks can be tested
 * without a real transition. The two phases are separate calls, and the test decides when each
 * comes.
 */
#pragma once

#include "framework/masks/Masks.h"

namespace Pendral
{
class MockMaskView : public IMaskView
{
public:
    void On() override {}
    void Off() override {}
};

// Stands in for a machine: runs its hooks with no change between them.
template <class Hooks>
class MockChange
{
public:
    explicit MockChange(Hooks hooks) : m_Hooks(std::move(hooks)) {}

    void DoPreChange() const
    {
        // Hooks run in list order. The pointers are not owned, so the hooks must outlive this
        // object.
        for (auto* hook : m_Hooks.preChangeList)
            hook->PreProcess();
    }

    void DoPostChange() const
    {
        for (auto* hook : m_Hooks.postChangeList)
            hook->PostProcess();
    }

private:
    Hooks m_Hooks;
};

using MockMenuMaskView = MockMaskView;
using MockModalMaskView = MockMaskView;
using MockMenuChange = MockChange<MenuHooks>;
using MockModalChange = MockChange<ModalHooks>;
}
