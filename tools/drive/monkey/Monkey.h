#pragma once

#include "drive/Driver.h"

#include <iosfwd>
#include <map>

namespace Drive
{
// Plays at random, under watch. Whatever it does is a line of script, written down before it is carried out, so that
// the script replays the game up to any failure, even a crash.
class Monkey
{
public:
    Monkey(Driver& driver, std::uint64_t seed, std::ostream& script);

    // One input, or absence, or restart, and the pause after it.
    void Step();
    // How many times each dialog has come to the top, by its index.
    const std::map<int, int>& DialogCounts() const { return m_DialogCounts; }

private:
    // It keeps to one for a spell: the telephone rings only for those who stay in the shop.
    enum class Mood
    {
        Serving,
        Prying,
        Restless,
    };

    // A control's dialog, its name, and how many parts it shows: a ringing telephone is not a silent one.
    using Look = std::tuple<int, std::string, int>;

    struct Memory
    {
        float aims = 1;
        float hits = 1;
        // The dialog that came to the top after it.
        std::optional<int> leadsTo;
    };

    void Act();
    void Pause();
    void TapControl();
    void TapAnywhere();
    void Drag();
    void PressBack();
    void GoAway();
    void JumpClock();
    void Restart();
    void GoHome();

    Memory& MemoryOf(Node& control);
    float AppealOf(Node& control);
    bool IsInBareShop();
    bool Chance(float probability) { return m_Random.Range(0.f, 1.f) < probability; }
    std::size_t Draw(const std::vector<float>& weights);
    Vec2 PointOn(Node& control);
    Vec2 PointIn(const Engine::Rect& rect);
    float SomeSeconds();
    void Do(const std::string& line);

    Driver& m_Driver;
    Engine::Random m_Random;
    std::ostream& m_Script;
    Mood m_Mood = Mood::Prying;
    int m_StepsLeftInMood = 100;
    std::map<Look, Memory> m_Memories;
    Memory* m_LastTapped = nullptr;
    std::map<int, float> m_StepsIn;
    std::map<int, int> m_DialogCounts;
    int m_Dialog = -1;
};
}
