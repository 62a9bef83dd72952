/*
 * Carries menu requests from whoever asks to whoever subscribes: change and next go out as an
 * index, back as a bare event. The active index travels the other way, written by the machine when
 * a switch has succeeded.
 */
#pragma once

#include "framework/Index.h"
#include "framework/Prelude.h"

namespace Pendral
{
class IMenuStateChanger
{
public:
    virtual ~IMenuStateChanger() = default;

    virtual ReadOnlyReactiveProperty<int>& changeIndex() = 0;
    virtual ReadOnlyReactiveProperty<int>& nextIndex() = 0;
    virtual Observable<>& prevIndex() = 0;
    // During a switch, and after one that failed, this is still the last menu that opened
    // successfully; before the first it is the empty index.
    virtual Index activeIndex() const = 0;
    virtual void SetActiveIndex(Index index) = 0;

    // Gives the caller nothing to wait on. A request that is refused or fails leaves activeIndex
    // as it was.
    virtual void ChangeIndex(Index index) = 0;
    virtual void NextIndex(Index index) = 0;
    virtual void PrevIndex() = 0;
};

// How a menu asks for another. It checks nothing; the machine refuses what it must.
class MenuStateChanger : public IMenuStateChanger
{
public:
    ReadOnlyReactiveProperty<int>& changeIndex() override { return m_ChangeIndex; }
    ReadOnlyReactiveProperty<int>& nextIndex() override { return m_NextIndex; }
    Observable<>& prevIndex() override { return m_PrevIndex; }
    Index activeIndex() const override { return m_ActiveIndex; }
    void SetActiveIndex(Index index) override { m_ActiveIndex = index; }

    void ChangeIndex(Index index) override { m_ChangeIndex.Force(index.value); }
    void NextIndex(Index index) override { m_NextIndex.Force(index.value); }
    void PrevIndex() override { m_PrevIndex.Publish(); }

private:
    ReactiveProperty<int> m_ChangeIndex{MenuDefine::emptyIndex};
    ReactiveProperty<int> m_NextIndex{MenuDefine::emptyIndex};
    Subject<> m_PrevIndex;
    Index m_ActiveIndex = MenuDefine::emptyIndex;
};
}
