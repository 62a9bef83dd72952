/*
 * Decides when to put up the review prompt and what an answer leads to. Loads count towards the
 * regular prompt, while a stored step triggers the one after the ending. Both push the dialog
 * through ViewAsync, and the answer comes back later through the checker's observable, not from
 * the push.
 */
#include "title/review/Review.h"

#include "engine/platform/Preferences.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/modals/ModalStateChanger.h"
#include "framework/services/ILogger.h"
#include "title/Links.h"

namespace Kettlemoor
{
namespace
{
constexpr std::string_view s_AnsweredKey = "review_view";
constexpr std::string_view s_EndingStepKey = "ending_review_step";
}

Review::Review(IReviewChecker& checker, IModalStateChanger& changer, Engine::Preferences& preferences, Links& links,
               ILogger& logger)
    : m_ReviewChecker(checker), m_Changer(changer), m_Preferences(preferences), m_Links(links), m_Logger(logger)
{
    checker.select().Subscribe(*this, [this](SelectReviewType answer) { TakeAnswer(answer); });
}

void Review::Load(const ReviewData& saveData)
{
    m_ReviewData = saveData;
    CheckAndView().Forget();
}

Task<> Review::CheckAndView()
{
    if (CheckOnReview())
        co_await ViewAsync(false);
}

// Even a player who has said no is asked this once.
Task<bool> Review::CheckEndingAndView()
{
    if (m_Preferences.GetInt(s_EndingStepKey) != static_cast<int>(EndingStep::Set))
        co_return false;
    // Marked before the prompt is shown, so a second call finds Viewed and returns false.
    SetEndingStep(EndingStep::Viewed);
    co_await ViewAsync(true);
    co_return true;
}

// Counts a load, and says whether it is time to ask.
bool Review::CheckOnReview()
{
    if (m_Preferences.GetInt(s_AnsweredKey) == 1)
        return false;
    // With a frequency of 3 and a count of 0, successive loads leave 1, 2 and then 0 with a
    // prompt. The count is widened before the addition, so a very large saved one cannot overflow
    // it.
    const bool isDue = std::int64_t{m_ReviewData.m_LoadCount} + 1 >= m_ReviewData.m_RequestReviewFrequency;
    m_ReviewData.m_LoadCount = isDue ? 0 : m_ReviewData.m_LoadCount + 1;
    return isDue;
}

Task<> Review::ViewAsync(bool isTitle)
{
    m_Logger.Log("Review Start");
    // Set before the push, because the dialog reads the flag when it begins.
    m_ReviewChecker.SetIsTitle(isTitle);
    m_Changer.Push(ModalIndex::ReviewModal);
    co_return;
}

void Review::TakeAnswer(SelectReviewType answer)
{
    // Postponing leaves the key unset, so the counted prompt can come round again.
    if (answer != SelectReviewType::Postpone)
        m_Preferences.SetInt(s_AnsweredKey, 1);
    if (answer == SelectReviewType::Start)
        m_Links.OpenStorePage();
}

void Review::SetEndingStep(EndingStep step)
{
    m_Preferences.SetInt(s_EndingStepKey, static_cast<int>(step));
}
}
