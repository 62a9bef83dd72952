#pragma once

#include "foundation/ViewKit.h"
#include "story/player/StoryBackground.h"
#include "story/player/StoryCharacter.h"
#include "story/player/TalkWindow.h"

#include <map>

namespace Kettlemoor
{
// The stage: a place, a speaker on either side, and a window for each of them and for the narrator.
class StoryView : public ModalViewBase
{
public:
    explicit StoryView(Node& node);

    // The line has been read, or has nothing to read.
    Observable<>& onNext() { return m_OnNext; }
    Observable<>& onCloseObserve() { return m_CloseButton.onClickObserve(); }
    Observable<>& onSkip() { return m_SkipButton.onClickObserve(); }
    Observable<>& onLog() { return m_LogButton.onClickObserve(); }

    void Reset();
    // A weekday, if any, is shown instead of the background's id.
    void Set(const StoryData& data, int customerId, std::string_view title, int bgId, TimeZone timeZone);
    void View(const TalkData& line);
    void ViewLast() { ShowButtons(true); }
    Task<> Close() override;

private:
    // All that belongs to one side of the stage.
    struct Wing
    {
        Animator& characterParent;
        TalkWindow& window;
        StoryEmotion& emotion;
        Handle<StoryCharacter> character;
        int characterId = 0;
    };

    Wing WingOf(const std::string& side);
    void Speak(Wing& wing, const TalkData& line, std::string text);
    void Listen(Wing& wing);
    void ShowButtons(bool isAtEnd);
    void OnNextTap();

    ILocalizeController& m_LocalizeController = Service<ILocalizeController>();
    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    StoryBackground& m_Bg = Attach<StoryBackground>("m_Bg");
    Label& m_Title = Part<Label>("m_Title");
    Wing m_Left = WingOf("Left");
    Wing m_Right = WingOf("Right");
    TalkWindow& m_CenterTalkWindow = Attach<TalkWindow>("m_CenterTalkWindow");
    ButtonBase& m_NextButton = Part<ButtonBase>("m_NextButton");
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    ButtonBase& m_SkipButton = Part<ButtonBase>("m_SkipButton");
    ButtonBase& m_LogButton = Part<ButtonBase>("m_LogButton");

    std::map<int, const Engine::Element*> m_CharacterTemplates;
    int m_CustomerId = 0;
    Subject<> m_OnNext;
};
}
