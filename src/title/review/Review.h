#pragma once

#include "foundation/contracts/Title.h"
#include "foundation/data/Enums.h"

namespace Engine
{
class Preferences;
}

namespace Kettlemoor
{
class Links;

// The prompt, as the one who decides to show it sees it.
class IReviewChecker
{
public:
    virtual ~IReviewChecker() = default;

    virtual Observable<SelectReviewType>& select() = 0;
    // Whether it is the prompt that follows the ending.
    virtual bool isTitle() const = 0;
    virtual void SetIsTitle(bool isTitle) = 0;
};

// Asks what the player thinks of the game every few loads, until they have answered, and once after the ending.
// The count is in the save; the answer is a preference, and so outlasts it.
class Review : public IReview, public Owner
{
public:
    enum class EndingStep
    {
        Empty,
        Set,
        Viewed,
    };

    Review(IReviewChecker& checker, IModalStateChanger& changer, Engine::Preferences& preferences, Links& links,
           ILogger& logger);

    const ReviewData& reviewData() const override { return m_ReviewData; }
    void Load(const ReviewData& saveData) override;
    void SetEnding() override { SetEndingStep(EndingStep::Set); }

    Task<> CheckAndView();
    // Whether the prompt after the ending was due, and has been asked for.
    Task<bool> CheckEndingAndView();

private:
    bool CheckOnReview();
    Task<> ViewAsync(bool isTitle);
    void TakeAnswer(SelectReviewType answer);
    void SetEndingStep(EndingStep step);

    IReviewChecker& m_ReviewChecker;
    IModalStateChanger& m_Changer;
    Engine::Preferences& m_Preferences;
    Links& m_Links;
    ILogger& m_Logger;
    ReviewData m_ReviewData;
};
}
