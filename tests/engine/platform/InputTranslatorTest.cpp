/*
 * Feeds hand-made SDL events to an InputTranslator and looks at the engine events that come out,
 * if there are any. Fingers are followed from call to call, so the order of touches in a test
 * matters.
 */
#include "engine/platform/InputTranslator.h"

#include "engine/platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Engine
{
namespace
{
class InputTranslatorTest : public testing::Test
{
protected:
    // The drivers are chosen before the first fixture builds its window, because SDL reads these
    // variables when it starts up.
    static void SetUpTestSuite()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }

    std::optional<InputEvent> Finger(Uint32 type, SDL_FingerID finger)
    {
        return m_Input.Translate({.tfinger = {.type = type, .touchId = 5, .fingerId = finger, .x = 0.5f, .y = 0.25f}});
    }

    std::optional<InputEvent> Press(SDL_Keycode code, bool isRepeat)
    {
        return m_Input.Translate({.key = {.type = SDL_KEYDOWN, .repeat = isRepeat, .keysym = {.sym = code}}});
    }

    Window m_Window{{.size = Vec2{360, 640}}};
    InputTranslator m_Input{m_Window};
};

TEST_F(InputTranslatorTest, AFingerTakesTheLowestFreeNumberUntilItIsLiftedOrCancelled)
{
    const InputEvent first = Finger(SDL_FINGERDOWN, 71).value();
    EXPECT_EQ(first.pointerId, 0);
    // SDL gives touches as fractions of the window: 0.5 * 360 = 180 and 0.25 * 640 = 160.
    EXPECT_EQ(first.position, (Vec2{180, 160}));
    EXPECT_EQ(Finger(SDL_FINGERDOWN, 12).value().pointerId, 1);
    EXPECT_EQ(Finger(SDL_FINGERUP, 71).value().pointerId, 0);
    EXPECT_EQ(Finger(SDL_FINGERMOTION, 12).value().pointerId, 1);
    // Number 0 is free again while finger 12 still holds 1.
    EXPECT_EQ(Finger(SDL_FINGERDOWN, 99).value().pointerId, 0);

    EXPECT_EQ(m_Input.CancelPointers().size(), 2);
    EXPECT_FALSE(Finger(SDL_FINGERUP, 99));
}

TEST_F(InputTranslatorTest, OnlyBackspaceRepeats)
{
    EXPECT_EQ(Press(SDLK_ESCAPE, false).value().key, Key::Back);
    EXPECT_EQ(Press(SDLK_AC_BACK, false).value().key, Key::Back);
    EXPECT_FALSE(Press(SDLK_ESCAPE, true));
    EXPECT_EQ(Press(SDLK_BACKSPACE, true).value().key, Key::Backspace);
}
}
}
