/*
 * Gives modal tests a dialog that needs three frames to open or close. Its time comes in through
 * Tick, where a menu's comes through Update.
 */
#pragma once

#include "framework/modals/IModal.h"
#include "mocks/framework/ScreenMock.h"

namespace Pendral::Mock
{
class ModalMockBase : public ScreenMock<IModal, 3>
{
public:
    using ScreenMock::ScreenMock;
    void Tick(float deltaTime) override { updateTime += deltaTime; }
};

using ModalMock1 = ModalMockBase;
using ModalMock2 = ModalMockBase;
using ModalMock3 = ModalMockBase;
using ModalPrePostProcessMock = PrePostProcessMock<IPreModalChange, IPostModalChange>;
}
