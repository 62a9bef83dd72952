#pragma once

#include "foundation/Prelude.h"
#include "framework/views/Presenter.h"
#include "story/log/StoryLogData.h"

namespace Kettlemoor
{
// Shows nothing, and takes a frame over everything that can be awaited.
class MockStoryLogPresenter : public Pendral::IPresenter, public Owner
{
public:
    Observable<>& onClose() { return m_OnClose; }

    Task<> Open() override { co_await NextFrame(); }
    Task<> Open(std::vector<StoryLogData>) { co_await NextFrame(); }
    Task<> Close() override { co_await NextFrame(); }
    void Set(std::string_view) {}
    void Dispose() override { StopActivities(); }

private:
    Subject<> m_OnClose;
};
}
