#pragma once

#include "framework/modals/IModal.h"

namespace Pendral::Mock
{
// A dialog that takes three frames to open or close, and adds up the time it is given.
class ModalMockBase : public IModal, public Owner
{
public:
    explicit ModalMockBase(Index index) : m_SelfIndex(index) {}

    Index selfIndex() const override { return m_SelfIndex; }
    Task<> Begin() override { return Become(true); }
    void Tick(float deltaTime) override { updateTime += deltaTime; }
    Task<> Close() override { return Become(false); }
    void Dispose() override {}

    bool isOpen = false;
    float updateTime = 0;

private:
    Task<> Become(bool open)
    {
        co_await Engine::Frames(3);
        isOpen = open;
    }

    Index m_SelfIndex;
};

using ModalMock1 = ModalMockBase;
using ModalMock2 = ModalMockBase;
using ModalMock3 = ModalMockBase;

class ModalPrePostProcessMock : public IPreModalChange, public IPostModalChange
{
public:
    void PreProcess() override { ++preCount; }
    void PostProcess() override { ++postCount; }

    int preCount = 0;
    int postCount = 0;
};
}
