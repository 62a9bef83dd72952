#pragma once

#include "framework/modals/Dialog.h"
#include "story/log/StoryLogView.h"

namespace Kettlemoor
{
class StoryRepository;

class StoryLogPresenter : public Presenter<StoryLogView>
{
public:
    using Presenter::Open;
    using Presenter::Presenter;

    // Fails: a log cannot open without its lines.
    Task<> Open() override;
};

// What has been said so far in the story that is playing.
class StoryLog : public Dialog<StoryLogPresenter>
{
public:
    StoryLog(DialogContext& context, const StoryRepository& repository);

    Task<> Begin() override;

private:
    const StoryRepository& m_Repository;
};
}
