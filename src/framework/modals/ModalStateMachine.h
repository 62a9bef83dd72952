/*
 * Keeps the stack of open dialogs and declares the coroutines that replace, add to or shorten it.
 * Dialogs are found by index in a map, while the open ones stand in a vector in the order of the
 * stack. Changing, pushing and popping have a flag each, and IsBusy() joins the three. The logger
 * and the changer are held by reference, so both must outlive the machine.
 */
#pragma once

#include "framework/modals/IModal.h"
#include "framework/modals/ModalStateChanger.h"

#include <map>

namespace Pendral
{
class ILogger;

// What is open after a change to no dialog.
class EmptyModal : public IModal
{
public:
    Index selfIndex() const override { return ModalDefine::emptyIndex; }
    // Takes a frame although there is nothing to show, so a caller waits here as it would for a
    // real dialog.
    Task<> Begin() override { co_await NextFrame(); }
    void Tick(float) override {}
    Task<> Close() override { co_await NextFrame(); }
    void Dispose() override {}
};

class IModalStateMachine
{
public:
    virtual ~IModalStateMachine() = default;

    virtual Task<> ChangeIndex(Index nextIndex) = 0;
    virtual Task<> PushIndex(Index addIndex) = 0;
    virtual Task<> PopIndex() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual int GetActiveModalCount() const = 0;
    virtual void Dispose() = 0;
};

// Keeps a scene's stack of open dialogs and carries out the changer's requests.
class ModalStateMachine : public IModalStateMachine, public Owner
{
public:
    ModalStateMachine(ILogger& logger, const std::vector<IModal*>& modalList, ModalHooks hooks,
                      IModalStateChanger& changer);

    Task<> ChangeIndex(Index nextIndex) override;
    Task<> PushIndex(Index addIndex) override;
    Task<> PopIndex() override;
    void Update(float deltaTime) override;
    int GetActiveModalCount() const override;
    void Dispose() override;
    // Whether a dialog is opening or closing.
    bool IsBusy() const { return m_IsChanging || m_IsPushing || m_IsPopping; }
    // Passes on the frame time in seconds, unlike ITimer, which gives milliseconds.
    void Tick() { Update(Engine::DeltaTime()); }

private:
    IModal& Requested(Index index);
    bool IsOpen(const IModal& modal) const;
    Index TopIndex() const;
    Task<> WaitUntilFree();
    // The coroutine holds bare pointers across its waits, so the dialog and the flag must both
    // live until it completes.
    Task<> Open(IModal* modal, bool* busyFlag, std::function<Task<>()> opening);
    Task<> CloseAllThenBegin(IModal* modal);
    Task<> Begin(IModal* modal);

    ILogger& m_Logger;
    IModalStateChanger& m_Changer;
    EmptyModal m_EmptyModal;
    std::map<int, IModal*> m_IndexDic;
    // The top is last.
    std::vector<IModal*> m_OpenModalStack;
    ModalHooks m_Hooks;
    bool m_IsPushing = false;
    bool m_IsPopping = false;
    bool m_IsChanging = false;
};
}
