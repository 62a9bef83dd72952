#pragma once

#include "framework/Index.h"
#include "framework/Prelude.h"

namespace Pendral::Mock
{
// A menu or a dialog that takes so many frames to open or close, and adds up the time it is given.
template <class Interface, int frames>
class ScreenMock : public Interface, public Owner
{
public:
    explicit ScreenMock(Index index) : m_SelfIndex(index) {}

    Index selfIndex() const override { return m_SelfIndex; }
    Task<> Begin() override { return Become(true); }
    Task<> Close() override { return Become(false); }
    void Dispose() override {}

    bool isOpen = false;
    float updateTime = 0;

private:
    Task<> Become(bool open)
    {
        co_await Engine::Frames(frames);
        isOpen = open;
    }

    Index m_SelfIndex;
};

template <class Pre, class Post>
class PrePostProcessMock : public Pre, public Post
{
public:
    void PreProcess() override { ++preCount; }
    void PostProcess() override { ++postCount; }

    int preCount = 0;
    int postCount = 0;
};
}
