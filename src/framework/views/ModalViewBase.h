#pragma once

#include "framework/views/ViewBase.h"

namespace Pendral
{
class ModalMaskController;

// A dialog's view. It comes to the front as it opens, and shares the scene's backdrop with the other open ones.
class ModalViewBase : public ViewBase
{
public:
    explicit ModalViewBase(Engine::Node& node);

    Task<> Open() override;
    Task<> Close() override;

private:
    ModalMaskController& m_ModalMaskController;
};
}
