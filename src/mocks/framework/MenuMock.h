#pragma once

#include "framework/menus/IMenu.h"

namespace Pendral::Mock
{
// A menu that takes five frames to open or close, and adds up the time it is given.
class MenuMock : public IMenu, public Owner
{
public:
    explicit MenuMock(Index index) : m_SelfIndex(index) {}

    Index selfIndex() const override { return m_SelfIndex; }
    Task<> Begin() override { return Become(true); }
    void Update(float deltaTime) override { updateTime += deltaTime; }
    Task<> Close() override { return Become(false); }
    void Dispose() override {}

    bool isOpen = false;
    float updateTime = 0;

private:
    Task<> Become(bool open)
    {
        co_await Engine::Frames(5);
        isOpen = open;
    }

    Index m_SelfIndex;
};

using MenuMock2 = MenuMock;
using MenuMock3 = MenuMock;

class MenuPrePostProcessMock : public IPreMenuChange, public IPostMenuChange
{
public:
    void PreProcess() override { ++preCount; }
    void PostProcess() override { ++postCount; }

    int preCount = 0;
    int postCount = 0;
};
}
