#include "drive/monkey/Monkey.h"

#include "drive/Nodes.h"
#include "drive/Script.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>
#include <ostream>

namespace Drive
{
namespace
{
constexpr int s_AimsPerTap = 3;
constexpr float s_RareDialogShare = 20;

bool IsInWorld(const Node* node)
{
    return node && (node->isWorld || IsInWorld(node->Parent()));
}

// With nothing cooked nobody pays, and most of the game stays shut.
bool LeadsToCooking(const Node& control)
{
    return control.Name() == "m_RecipeButton" || control.Name() == "m_MakeButton" || control.Name() == "m_EnterButton";
}
}

// Not the game's seed itself, or the two would throw the same dice.
Monkey::Monkey(Driver& driver, std::uint64_t seed, std::ostream& script)
    : m_Driver(driver), m_Random(Engine::Random(seed).Next()), m_Script(script)
{
    Do("watch");
}

void Monkey::Step()
{
    if (--m_StepsLeftInMood < 0)
    {
        m_Mood = static_cast<Mood>(Draw({4, 4, 1}));
        m_StepsLeftInMood = m_Random.Range(20, m_Mood == Mood::Restless ? 100 : 600);
    }

    ++m_StepsIn[m_Dialog];
    Act();
    if (m_Driver.IsRunning())
        Pause();
    if (!m_Driver.IsRunning())
        Do("restart");
}

void Monkey::Act()
{
    struct Deed
    {
        void (Monkey::*carryOut)();
        // In each mood.
        float weights[3];
    };
    static constexpr Deed deeds[]{
        {&Monkey::TapControl, {900, 800, 600}}, {&Monkey::TapAnywhere, {20, 40, 50}}, {&Monkey::Drag, {10, 50, 20}},
        {&Monkey::PressBack, {150, 60, 150}},   {&Monkey::GoAway, {10, 15, 60}},      {&Monkey::JumpClock, {5, 10, 60}},
        {&Monkey::Restart, {0, 0.2f, 15}},      {&Monkey::GoHome, {5, 5, 20}},
    };

    // A dialog that is hard to come by is not to be left by the back key before it has been tried.
    if (m_Mood != Mood::Serving && m_Dialog >= 0 && m_StepsIn[m_Dialog] * s_RareDialogShare < m_StepsIn[-1] &&
        Chance(0.7f))
        return TapControl();

    std::vector<float> weights;
    for (const Deed& deed : deeds)
        weights.push_back(deed.weights[static_cast<int>(m_Mood)]);
    (this->*deeds[Draw(weights)].carryOut)();
}

// Often there is none, and the next input comes in the very next frame.
void Monkey::Pause()
{
    constexpr float longest[]{0, 0.1f, 0.6f, 3};
    const bool isWaitingForCustom = m_Mood == Mood::Serving && IsInBareShop();
    if (const float seconds = longest[isWaitingForCustom ? Draw({2, 1, 4, 3}) : Draw({9, 4, 6, 1})]; seconds > 0)
        Do(fmt::format("wait {:.2f}", m_Random.Range(0.f, seconds)));
}

// The last aim is tapped even if something is in the way: a tap on a mask must do no harm either.
void Monkey::TapControl()
{
    Engine::Runtime& runtime = m_Driver.Runtime();
    std::vector<Node*> controls = UsableControls(runtime.stage.Root());
    std::erase_if(controls, [&](Node* control) { return !runtime.stage.Canvas().Contains(control->ScreenPosition()); });
    if (controls.empty())
        return TapAnywhere();

    std::vector<float> appeal;
    for (Node* control : controls)
        appeal.push_back(AppealOf(*control));

    for (int aim = 1;; ++aim)
    {
        Node& control = *controls[Draw(appeal)];
        const Vec2 point = PointOn(control);
        const bool isReached = runtime.input.TapReceiverAt(point) == &control;
        Memory& memory = MemoryOf(control);
        ++memory.aims;
        memory.hits += isReached;
        if (isReached)
            m_LastTapped = &memory;
        if (isReached || aim == s_AimsPerTap)
            return Do(fmt::format("tap {} {} # {}{}", point.x, point.y, control.Path(), isReached ? "" : ", covered"));
    }
}

void Monkey::TapAnywhere()
{
    const Vec2 point = PointIn(m_Driver.Runtime().stage.Canvas());
    Do(fmt::format("tap {} {}", point.x, point.y));
}

void Monkey::Drag()
{
    const Vec2 from = PointIn(m_Driver.Runtime().stage.Canvas());
    const Vec2 to = PointIn(m_Driver.Runtime().stage.Canvas());
    Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
}

// In the bare shop the key leads out to the title, which is worth doing only now and then.
void Monkey::PressBack()
{
    if (IsInBareShop() && !Chance(m_Mood == Mood::Restless ? 0.2f : 0.002f))
        return TapControl();
    m_LastTapped = nullptr;
    Do("back");
}

void Monkey::GoAway()
{
    // The report of the failed save then has to find its place among whatever else is opening or closing.
    const bool failsToSave = Chance(0.1f);
    if (failsToSave)
        Do("disk full");
    Do(fmt::format("away {}", SomeSeconds()));
    if (failsToSave)
        Do("disk free");
}

void Monkey::JumpClock()
{
    const float seconds = SomeSeconds();
    Do(fmt::format("clock {}", Chance(0.5f) ? seconds : -seconds));
}

void Monkey::Restart()
{
    m_LastTapped = nullptr;
    Do(Chance(0.3f) ? "restart kill" : "restart");
}

void Monkey::GoHome()
{
    m_LastTapped = nullptr;
    Do("home");
}

// It learns what is within reach. Unless it is serving, it prefers what it has seldom tapped, and what leads where it
// has spent little time: so it gets past the close buttons and into the corners.
float Monkey::AppealOf(Node& control)
{
    const Memory& memory = MemoryOf(control);
    const float reach = memory.hits / memory.aims;
    if (m_Mood == Mood::Serving)
        return reach * reach * (IsInWorld(&control) || LeadsToCooking(control) ? 1 : 0.05f);
    return reach * reach / std::sqrt(memory.hits * (1 + m_StepsIn[memory.leadsTo.value_or(m_Dialog)]));
}

Monkey::Memory& Monkey::MemoryOf(Node& control)
{
    int parts = 0;
    ForEachShown(control, [&parts](Node&) { ++parts; });
    return m_Memories[{m_Dialog, control.Name(), parts}];
}

bool Monkey::IsInBareShop()
{
    return m_Driver.Application().Game() && m_Dialog < 0;
}

std::size_t Monkey::Draw(const std::vector<float>& weights)
{
    float lot = m_Random.Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    std::size_t index = 0;
    while (index + 1 < weights.size() && (lot -= weights[index]) >= 0)
        ++index;
    return index;
}

// A guest takes taps through whichever of its parts are shown.
Vec2 Monkey::PointOn(Node& control)
{
    std::vector<Engine::Rect> rects;
    std::vector<float> areas;
    ForEachShown(control, [&](Node& part) {
        if (&part != &control && !part.blocksTaps)
            return;
        const Engine::Rect& rect = rects.emplace_back(part.ScreenRect());
        areas.push_back(rect.width * rect.height);
    });
    return PointIn(rects[Draw(areas)]);
}

// In whole pixels, to keep the script readable.
Vec2 Monkey::PointIn(const Engine::Rect& rect)
{
    return {std::round(rect.x + rect.width * m_Random.Range(0.f, 1.f)),
            std::round(rect.y + rect.height * m_Random.Range(0.f, 1.f))};
}

// From a second to three hours, each order of magnitude as likely as the next; and now and then up to thirty years.
float Monkey::SomeSeconds()
{
    const float digits = Chance(0.05f) ? 9 : 4;
    return std::round(std::pow(10.f, m_Random.Range(0.f, digits)));
}

void Monkey::Do(const std::string& line)
{
    m_Script << line << std::endl;
    RunLine(m_Driver, line);
    if (!m_Driver.IsRunning() || m_Driver.Dialog() == m_Dialog)
        return;
    m_Dialog = m_Driver.Dialog();
    ++m_DialogCounts[m_Dialog];
    if (m_LastTapped)
        std::exchange(m_LastTapped, nullptr)->leadsTo = m_Dialog;
}
}
