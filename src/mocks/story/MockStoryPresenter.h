/*
 * Goes through the motions of a story screen with nobody at the buttons. The view calls leave no
 * trace, and a story that waits for a tap before going on gets none from here.
 */
#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/Enums.h"
#include "foundation/data/StoryData.h"
#include "framework/views/Presenter.h"

namespace Kettlemoor
{
// Shows nothing, and takes a frame over everything that can be awaited.
class MockStoryPresenter : public Pendral::IPresenter, public Owner
{
public:
    // One subject serves all four events, so publishing on it would raise next, close, skip and
    // log together.
    Observable<>& onNext() { return m_Never; }
    Observable<>& onClose() { return m_Never; }
    Observable<>& onSkip() { return m_Never; }
    Observable<>& onLog() { return m_Never; }

    Task<> CreateView() { co_await NextFrame(); }
    Task<> Set(StoryData, int, std::string, int, TimeZone) { co_await NextFrame(); }
    Task<> Open() override { co_await NextFrame(); }
    Task<> Close() override { co_await NextFrame(); }
    void Reset() {}
    void View(const TalkData&) {}
    void ViewLast() {}
    void Dispose() override { StopActivities(); }

private:
    Subject<> m_Never;
};
}
