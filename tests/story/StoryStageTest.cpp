/*
 * Loads a small stage template into a Sandbox, adds a story component to one of its nodes and
 * steps frames to see the effect. It covers the pace of typed text, what happens when a face or
 * mark is missing, and the path of a moving decoration.
 */
#include "story/ending/CharaMove.h"
#include "story/player/StoryCharacter.h"
#include "story/player/TalkWindow.h"
#include "support/Sandbox.h"

namespace Kettlemoor
{
namespace
{
struct StoryStageTest : testing::Test
{
    Sandbox sandbox{{{"views/Stage.xml", R"(
        <node>
          <node id="Window"><label id="m_Text"/></node>
          <node id="Portrait"><node id="Standard"/><node id="Smile"/></node>
          <node id="Marks"><node id="Sweat"/></node>
          <node id="Cloud" m_StartPosition="0 0" m_EndPosition="10 0" m_MoveSpeed="4"/>
        </node>)"}}};
    Node& stage = sandbox.Show("Stage");
};

TEST_F(StoryStageTest, TypingAddsACodePointAtATimeAndNeverTwoInAFrame)
{
    auto& window = stage.Get("Window").Add<TalkWindow>();
    const auto isWholeAfter = [&](int frames, float seconds) {
        // Three code points in nine bytes of UTF-8. They need 9 frames of 0.02 seconds, 3 for
        // each, and still 3 frames when a frame lasts 0.3.
        window.SetText("麺𠮷é");
        while (frames-- > 0)
            sandbox.runtime.Frame(seconds);
        return window.ViewAllText();
    };

    EXPECT_FALSE(isWholeAfter(8, 0.02f));
    // The call before found the text unfinished and showed the rest, so this one finds it whole.
    EXPECT_TRUE(window.ViewAllText());
    EXPECT_TRUE(isWholeAfter(9, 0.02f));
    EXPECT_FALSE(isWholeAfter(2, 0.3f));
    EXPECT_TRUE(isWholeAfter(3, 0.3f));
}

TEST_F(StoryStageTest, AHiddenWindowHasNothingLeftToType)
{
    auto& window = stage.Get("Window").Add<TalkWindow>();
    window.SetText("Skipped");
    window.SetAcitveWindow(false);
    EXPECT_TRUE(window.ViewAllText());
}

TEST_F(StoryStageTest, AMissingFaceIsTheStandardOneButAMissingMarkIsAnError)
{
    auto& character = stage.Get("Portrait").Add<StoryCharacter>();
    character.ChangeFace(TalkData::Face::Smile);
    EXPECT_FALSE(stage.Get("Standard").IsActive());
    // The template has no node for this face, so Standard comes back.
    character.ChangeFace(TalkData::Face::Special3);
    EXPECT_TRUE(stage.Get("Standard").IsActive());
    EXPECT_FALSE(stage.Get("Smile").IsActive());

    auto& marks = stage.Get("Marks").Add<StoryEmotion>();
    marks.ChangeEmotion(TalkData::Emotion::Empty);
    EXPECT_FALSE(stage.Get("Sweat").IsActive());
    EXPECT_ANY_THROW(marks.ChangeEmotion(TalkData::Emotion::Angry));
}

TEST_F(StoryStageTest, ADecorationTurnsExactlyAtEachEnd)
{
    Node& cloud = stage.Get("Cloud");
    cloud.Add<CharaMove>();
    sandbox.Step();
    // The speed is a distance per frame. 8 + 4 would be 12, so the step stops at 10 before
    // turning, and 2 - 4 stops at 0.
    for (const float x : {4.f, 8.f, 10.f, 6.f, 2.f, 0.f, 4.f})
    {
        sandbox.Step();
        EXPECT_FLOAT_EQ(cloud.position.x, x);
    }
}
}
}
