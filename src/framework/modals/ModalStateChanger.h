#pragma once

#include "framework/Index.h"
#include "framework/Prelude.h"

namespace Pendral
{
class IModalStateChanger
{
public:
    virtual ~IModalStateChanger() = default;

    virtual ReadOnlyReactiveProperty<int>& changeIndex() = 0;
    virtual ReadOnlyReactiveProperty<int>& pushIndex() = 0;
    virtual Observable<>& popIndex() = 0;

    // The dialog on top as of the last finished operation, or -1.
    virtual Index activeIndex() const = 0;
    virtual void SetActiveIndex(Index index) = 0;
    // The change or push that is pending, or -1.
    virtual Index reserveIndex() const = 0;
    virtual void SetReserveIndex(Index index) = 0;

    // Closes every dialog and opens this one, or none for -1. Ignored while a request is pending.
    virtual void Change(Index index) = 0;
    // Ignored while a request is pending.
    virtual void Push(Index index) = 0;
    virtual void Pop() = 0;

    bool HasActive() const { return activeIndex() != ModalDefine::emptyIndex; }
    bool HasReserve() const { return reserveIndex() != ModalDefine::emptyIndex; }
};

// How the game asks for dialogs.
class ModalStateChanger : public IModalStateChanger
{
public:
    ReadOnlyReactiveProperty<int>& changeIndex() override { return m_ChangeIndex; }
    ReadOnlyReactiveProperty<int>& pushIndex() override { return m_PushIndex; }
    Observable<>& popIndex() override { return m_PopIndex; }

    Index activeIndex() const override { return m_ActiveIndex; }
    void SetActiveIndex(Index index) override { m_ActiveIndex = index; }
    Index reserveIndex() const override { return m_ReserveIndex; }
    void SetReserveIndex(Index index) override { m_ReserveIndex = index; }

    void Change(Index index) override { Request(m_ChangeIndex, index); }
    void Push(Index index) override { Request(m_PushIndex, index); }
    void Pop() override { m_PopIndex.Publish(); }

private:
    void Request(ReactiveProperty<int>& channel, Index index)
    {
        if (HasReserve())
            return;
        m_ReserveIndex = index;
        channel.Force(index.value);
    }

    ReactiveProperty<int> m_ChangeIndex;
    ReactiveProperty<int> m_PushIndex;
    Subject<> m_PopIndex;
    Index m_ActiveIndex = ModalDefine::emptyIndex;
    Index m_ReserveIndex = ModalDefine::emptyIndex;
};
}
