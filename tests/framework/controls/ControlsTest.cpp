/*
 * Taps real controls in a sandboxed panel and records what their observers are told, and in which
 * order. The panel is shown after the lasting canvas has been built, and a step after subscribing
 * lets the controls start.
 */
#include "framework/StaticCanvas.h"
#include "framework/controls/ButtonBase.h"
#include "framework/controls/TextBase.h"
#include "framework/controls/ToggleBase.h"
#include "support/RecordingLogger.h"
#include "support/Sandbox.h"

namespace Pendral
{
namespace
{
using namespace testing;

struct Controls : Test, Sandbox, Owner
{
    Controls()
        : Sandbox(
              {{"views/Panel.xml", R"(<column><text-button id="Buy" label="Price"/><switch id="Music"/></column>)"}})
    {
    }

    RecordingLogger logger;
    StaticCanvas lasting{runtime, logger};
    Engine::Node& panel = Show("Panel");
};

TEST_F(Controls, AButtonDropsHastyTapsAndOtherFingers)
{
    int taps = 0;
    Get<ButtonBase>("Buy").onClickObserve().Subscribe(*this, [&] { ++taps; });
    Step();
    // Of the first three taps one counts: the second comes 0.05 seconds later, and the third is
    // made with another finger. The last tap comes late enough and counts again.
    Tap("Buy");
    Wait(0.05f);
    Tap("Buy");
    Wait(0.05f);
    Click(Get("Buy").ScreenRect().Center(), 1);
    Step();
    EXPECT_EQ(taps, 1);
    Tap("Buy");
    EXPECT_EQ(taps, 2);
}

TEST_F(Controls, AToggleTellsItsStateAtTheStartThenChangeBeforeClick)
{
    std::vector<std::string> events;
    auto& toggle = Get<ToggleBase>("Music");
    toggle.onValueChangedObserve().Subscribe(*this, [&](bool on) { events.push_back(fmt::format("value {}", on)); });
    toggle.onClickObserve().Subscribe(*this, [&](bool on) { events.push_back(fmt::format("click {}", on)); });
    Step();
    Tap("Music");
    // The first entry comes from the step, without a tap, so an observer need not ask for the
    // starting state.
    EXPECT_THAT(events, ElementsAre("value false", "value true", "click true"));
}

TEST_F(Controls, ALabelSpellsNumbersInSpritesAndNotesWhereItWasHidden)
{
    Get<TextBase>("Price").SetNumberSpriteText(120);
    EXPECT_EQ(Get<TextBase>("Price").Text(), "<sprite=1><sprite=2><sprite=0>");
    panel.SetActive(false);
    // Hiding the parent makes the label record its path, from itself up to the panel.
    EXPECT_EQ(Engine::Log::CrashKey("TEXT_DISABLE"), "Price\nBuy\nPanel\n");
}
}
}
