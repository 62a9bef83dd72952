#pragma once

#include "framework/modals/IModal.h"

namespace Engine
{
class InputRouter;
}

namespace Pendral
{
class IBackKeyController
{
public:
    virtual ~IBackKeyController() = default;
    // Everyone hears every press, and decides whether it was meant for them.
    virtual Observable<>& onBack() = 0;
    virtual void Enable(bool enable) = 0;
};

// The back key. It starts switched off, and is off while a dialog opens or closes; a press meanwhile is lost.
class BackKeyController : public IBackKeyController, public IPreModalChange, public IPostModalChange
{
public:
    explicit BackKeyController(const Engine::InputRouter& input) : m_Input(input) {}

    Observable<>& onBack() override { return m_OnBack; }
    void Enable(bool enable) override { m_IsEnable = enable; }
    void PreProcess() override { m_IsEnable = false; }
    void PostProcess() override { m_IsEnable = true; }
    void Tick();

private:
    const Engine::InputRouter& m_Input;
    Subject<> m_OnBack;
    bool m_IsEnable = false;
};
}
