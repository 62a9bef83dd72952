/*
 * Stages a story line by line, with a wing on the left and right and a window in the centre. Set
 * loads the speakers' portraits, View lets one wing speak while the other listens, and m_OnNext is
 * published either by a tap on a finished line or by View itself for a line that needs none. Set
 * must come before View, since Speak looks portraits up in m_CharacterTemplates.
 */
#include "story/player/StoryView.h"

#include "engine/Runtime.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "story/player/TalkTable.h"

#include <fmt/core.h>

namespace Kettlemoor
{
StoryView::StoryView(Node& node) : ModalViewBase(node)
{
    m_NextButton.onClickObserve().Subscribe(*this, [this] { OnNextTap(); });
}

void StoryView::Reset()
{
    for (Wing* wing : {&m_Left, &m_Right})
    {
        if (wing->character)
            wing->character->Reset();
        // With 0 here the wing's next speaker counts as a newcomer and plays Enter.
        wing->characterId = 0;
        Listen(*wing);
    }
    m_CenterTalkWindow.SetAcitveWindow(false);
}

void StoryView::Set(const StoryData& data, int customerId, std::string_view title, int bgId, TimeZone timeZone)
{
    m_CustomerId = customerId;
    m_Title.Bind("Episode", title);
    if (timeZone != TimeZone::Empty)
        m_Bg.Show(timeZone);
    else
        m_Bg.Show(bgId);

    // Loaded up front by id, so that showing a line does not have to; lines without a speaker need
    // no portrait.
    for (const TalkData& line : data.m_TalkDataList)
        if (const int id = line.m_CharacterId; id > 0)
            m_CharacterTemplates[id] = &GetRuntime().templates.Load(Format("StoryCharacter{0:00}", id));
}

void StoryView::View(const TalkData& line)
{
    ShowButtons(false);
    std::string text = m_LocalizeController.GetEntry(TalkTableOf(m_CustomerId), line.m_Talk);
    switch (line.m_Side)
    {
    case TalkData::Side::Center:
        Listen(m_Left);
        Listen(m_Right);
        m_CenterTalkWindow.SetText(std::move(text));
        break;
    case TalkData::Side::Left:
        Speak(m_Left, line, std::move(text));
        Listen(m_Right);
        break;
    case TalkData::Side::Right:
        Speak(m_Right, line, std::move(text));
        Listen(m_Left);
        break;
    default:
        throw std::invalid_argument(fmt::format("定義されていない方向 {} を用いてストーリーを表示しようとしています",
                                                static_cast<int>(line.m_Side)));
    }

    // A wing line without a speaker takes the portrait off the stage and moves on without a tap;
    // in the centre it is narration and waits. Publishing comes last because the subscriber may
    // show the next line from inside this call.
    const bool isExit = line.m_CharacterId <= 0 && line.m_Side != TalkData::Side::Center;
    if (line.m_Talk.empty() || isExit)
        m_OnNext.Publish();
}

Task<> StoryView::Close()
{
    co_await ModalViewBase::Close();
    m_CharacterTemplates.clear();
}

StoryView::Wing StoryView::WingOf(const std::string& side)
{
    return {Part<Animator>("m_" + side + "CharacterParent"), Attach<TalkWindow>("m_" + side + "TalkWindow"),
            Attach<StoryEmotion>("m_" + side + "Emotion")};
}

void StoryView::Speak(Wing& wing, const TalkData& line, std::string text)
{
    if (line.m_CharacterId > 0)
    {
        Node& parent = wing.characterParent.GetNode();
        parent.DestroyChildren();
        const Engine::Element& portrait = *m_CharacterTemplates.at(line.m_CharacterId);
        wing.character = GetRuntime().templates.Build(portrait, parent).Add<StoryCharacter>();
    }
    if (wing.character)
        wing.character->Set(line);

    // Going from 0 to 3 plays Enter, from 3 to 3 Speak; exchange stores the new id in the same
    // step.
    const bool isNewcomer = std::exchange(wing.characterId, line.m_CharacterId) != line.m_CharacterId;
    wing.characterParent.Play(isNewcomer ? "Enter" : "Speak");
    wing.window.SetText(std::move(text));
    wing.window.SetName(line.m_Name);
    wing.emotion.ChangeEmotion(line.m_Emotion);
    m_CenterTalkWindow.SetAcitveWindow(false);
}

void StoryView::Listen(Wing& wing)
{
    // A wing that is already listening is left alone, so its animation does not start over.
    if (wing.characterParent.StateName() != "Listen")
        wing.characterParent.Play("Listen");
    wing.window.SetAcitveWindow(false);
    wing.emotion.ChangeEmotion(TalkData::Emotion::Empty);
}

void StoryView::ShowButtons(bool isAtEnd)
{
    m_SkipButton.SetActive(!isAtEnd);
    m_NextButton.SetActive(!isAtEnd);
    m_CloseButton.SetActive(isAtEnd);
}

// One tap completes a line, and the next moves on.
void StoryView::OnNextTap()
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    bool wasWhole = true;
    // &= does not short-circuit, so ViewAllText still runs on the remaining windows after one has
    // returned false.
    for (TalkWindow* window : {&m_Left.window, &m_Right.window, &m_CenterTalkWindow})
        wasWhole &= window->ViewAllText();
    if (wasWhole)
        m_OnNext.Publish();
}
}
