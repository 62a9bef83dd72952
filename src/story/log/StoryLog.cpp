/*
 * Opens the log dialog with the repository's lines up to the point given to SetLog; the
 * presenter's Open without lines throws instead.
 */
#include "story/log/StoryLog.h"

#include "foundation/data/ScreenIndex.h"
#include "story/player/StoryRepository.h"

namespace Kettlemoor
{
Task<> StoryLogPresenter::Open()
{
    co_await NextFrame();
    throw std::logic_error("opening the log without its lines is not implemented");
}

StoryLog::StoryLog(DialogContext& context, const StoryRepository& repository)
    : Dialog(context, ModalIndex::StoryLog, "StoryLogView"), m_Repository(repository)
{
}

Task<> StoryLog::Begin()
{
    return m_Presenter.Open(m_Repository.CreateLog());
}
}
