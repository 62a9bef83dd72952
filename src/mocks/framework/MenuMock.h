/*
 * Gives menu tests a screen that needs five frames to open or close.
 */
#pragma once

#include "framework/menus/IMenu.h"
#include "mocks/framework/ScreenMock.h"

namespace Pendral::Mock
{
class MenuMock : public ScreenMock<IMenu, 5>
{
public:
    using ScreenMock::ScreenMock;
    /* The time is added even while isOpen is false. */
    void Update(float deltaTime) override { updateTime += deltaTime; }
};

using MenuMock2 = MenuMock;
using MenuMock3 = MenuMock;
using MenuPrePostProcessMock = PrePostProcessMock<IPreMenuChange, IPostMenuChange>;
}
