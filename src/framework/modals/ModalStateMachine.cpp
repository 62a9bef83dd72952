/*
 * Carries out the changer's requests on a stack of dialogs, newest last. A change or push looks up
 * its dialog, waits for running operations and goes through Open, which wraps the work in the
 * hooks and reports the new active index. A pop takes the top dialog off, waits, and closes it
 * inside the same hooks. The busy flags tell waiting requests when to go on. A change or push
 * arrives with a reservation set by the changer, and each way out of it has to clear that, or
 * further requests would be ignored.
 */
#include "framework/modals/ModalStateMachine.h"

#include "framework/services/ILogger.h"

#include <algorithm>

namespace Pendral
{
// m_EmptyModal is registered under the empty index, so a change to no dialog takes the same path
// as any other.
ModalStateMachine::ModalStateMachine(ILogger& logger, const std::vector<IModal*>& modalList, ModalHooks hooks,
                                     IModalStateChanger& changer)
    : m_Logger(logger), m_Changer(changer), m_IndexDic{{ModalDefine::emptyIndex, &m_EmptyModal}},
      m_Hooks(std::move(hooks))
{
    changer.changeIndex().Changes().Subscribe(*this, [this](int index) { ChangeIndex(index).Forget(); });
    changer.pushIndex().Changes().Subscribe(*this, [this](int index) { PushIndex(index).Forget(); });
    changer.popIndex().Subscribe(*this, [this] { PopIndex().Forget(); });

    for (IModal* modal : modalList)
        if (!m_IndexDic.emplace(modal->selfIndex().value, modal).second)
            throw std::invalid_argument(fmt::format("two dialogs have the index {}", modal->selfIndex().value));
}

Task<> ModalStateMachine::ChangeIndex(Index nextIndex)
{
    // Looked up before the wait, so an unknown index fails at once.
    IModal* const modal = &Requested(nextIndex);
    co_await WaitUntilFree();
    co_await Open(modal, &m_IsChanging, [this, modal] { return CloseAllThenBegin(modal); });
}

Task<> ModalStateMachine::PushIndex(Index addIndex)
{
    IModal* const modal = &Requested(addIndex);
    co_await WaitUntilFree();
    // Asked only after the wait, because the stack may have changed meanwhile. The reservation is
    // cleared here since Open, which otherwise does it, is not reached.
    if (IsOpen(*modal))
    {
        m_Logger.Log("Modal {}は既に開いています", addIndex.value);
        m_Changer.SetReserveIndex(ModalDefine::emptyIndex);
        co_return;
    }
    co_await Open(modal, &m_IsPushing, [this, modal] { return Begin(modal); });
}

// The dialog leaves the stack at once, but stays the active one until it has closed:
// otherwise the dialog beneath would take the same press of the back key.
Task<> ModalStateMachine::PopIndex()
{
    if (m_OpenModalStack.empty())
    {
        m_Logger.Log("実行中のModalが存在しません");
        co_return;
    }
    // Two quick pops take two different dialogs, even while the first is still waiting.
    IModal* const modal = m_OpenModalStack.back();
    m_OpenModalStack.pop_back();
    co_await WaitUntilFree();

    m_IsPopping = true;
    // The dialog is already off the stack, so even when Close fails the one beneath becomes active
    // and the flag is released before the exception goes on.
    const auto failure = co_await FailureOf(m_Hooks.Around([modal] { return modal->Close(); }));
    m_Changer.SetActiveIndex(TopIndex());
    m_IsPopping = false;
    if (failure)
        std::rethrow_exception(failure);
}

// Goes from the top down over a copy of the stack, and IsOpen skips a dialog that an earlier tick
// has taken off.
void ModalStateMachine::Update(float deltaTime)
{
    // A tick may push or pop.
    for (IModal* modal : std::vector(m_OpenModalStack.rbegin(), m_OpenModalStack.rend()))
        if (IsOpen(*modal))
            modal->Tick(deltaTime);
}

int ModalStateMachine::GetActiveModalCount() const
{
    // After a change to the empty index the stack holds just m_EmptyModal, and the count is 1 - 1
    // = 0.
    return static_cast<int>(std::ssize(m_OpenModalStack) - std::ranges::count(m_OpenModalStack, &m_EmptyModal));
}

void ModalStateMachine::Dispose()
{
    StopActivities();
    // Reaches every registered dialog, open or not. The map is kept, so a second call disposes of
    // them again.
    for (const auto& [index, modal] : m_IndexDic)
        modal->Dispose();
}

IModal& ModalStateMachine::Requested(Index index)
{
    if (const auto found = m_IndexDic.find(index.value); found != m_IndexDic.end())
        return *found->second;
    m_Changer.SetReserveIndex(ModalDefine::emptyIndex);
    throw std::invalid_argument(fmt::format("存在しないModal Index {}を開こうとしています", index.value));
}

bool ModalStateMachine::IsOpen(const IModal& modal) const
{
    return std::ranges::find(m_OpenModalStack, &modal) != m_OpenModalStack.end();
}

Index ModalStateMachine::TopIndex() const
{
    return m_OpenModalStack.empty() ? ModalDefine::emptyIndex : m_OpenModalStack.back()->selfIndex();
}

Task<> ModalStateMachine::WaitUntilFree()
{
    // The flags are held by pointer so that each test reads the present value, not the one from
    // when the wait began.
    for (const bool* isBusy : {&m_IsChanging, &m_IsPushing, &m_IsPopping})
        if (*isBusy)
            co_await WaitUntil([isBusy] { return !*isBusy; });
}

// What a change and a push share. A dialog that fails to open is not left on the stack.
Task<> ModalStateMachine::Open(IModal* modal, bool* busyFlag, std::function<Task<>()> opening)
{
    *busyFlag = true;
    // The exception is held until the stack, the reservation and the flag are in order; thrown at
    // once, it would leave later requests waiting on the flag.
    const auto failure = co_await FailureOf(m_Hooks.Around(std::move(opening)));
    const int index = modal->selfIndex().value;
    if (failure)
        std::erase(m_OpenModalStack, modal);
    else if (index != ModalDefine::emptyIndex)
    {
        Engine::Log::Breadcrumb(fmt::format("Active Modal : {}", index));
        Engine::Log::SetCrashKey("ACTIVE_MODAL", std::to_string(index));
    }
    // After a failure the dialog left on top is active: if 7 fails to open over 4, it is 4 again.
    m_Changer.SetActiveIndex(failure ? TopIndex() : index);
    m_Changer.SetReserveIndex(ModalDefine::emptyIndex);
    *busyFlag = false;
    if (failure)
        std::rethrow_exception(failure);
}

Task<> ModalStateMachine::CloseAllThenBegin(IModal* modal)
{
    std::vector<Task<>> closings;
    for (IModal* open : std::vector(m_OpenModalStack.rbegin(), m_OpenModalStack.rend()))
        closings.push_back(open->Close());
    // The closings are awaited together. If one fails the stack is cleared all the same, and the
    // new dialog is not begun.
    const auto failure = co_await FailureOf(WhenAll(std::move(closings)));
    m_OpenModalStack.clear();
    if (failure)
        std::rethrow_exception(failure);
    co_await Begin(modal);
}

// Whatever a failed opening has put up is taken down again, or its backdrop would swallow every tap.
Task<> ModalStateMachine::Begin(IModal* modal)
{
    // Put on the stack before Begin, so that Update ticks it while it opens.
    m_OpenModalStack.push_back(modal);
    if (const auto failure = co_await FailureOf(modal->Begin()))
    {
        // A failure of this Close is dropped, so that the caller gets the one that stopped the
        // opening.
        co_await FailureOf(modal->Close());
        std::rethrow_exception(failure);
    }
}
}
