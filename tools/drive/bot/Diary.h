#pragma once

#include "drive/bot/Pace.h"
#include "drive/bot/Sight.h"

#include <iosfwd>
#include <set>

namespace Engine
{
class StringTables;
}

namespace Drive
{
// Prints each recipe, story, request, facility and level as it comes, and at the end how the game was paced.
// Times are seconds of play.
class Diary
{
public:
    Diary(std::ostream& out, Engine::StringTables& strings) : m_Out(out), m_Strings(strings) {}

    // Notes what is new since the last look. What the first look finds is no news, and the tutorial ends with it.
    void Look(const Sight& sight, double now);
    // Since the last look the bot has, or has not, been held back by this.
    void NoteWants(bool lacksStamina, bool lacksCoins);
    void NoteEnding(double now) { m_Pace.ending = now; }
    void NoteCompletion(double now) { m_Pace.completion = now; }

    double LatestNews() const { return m_Pace.news.empty() ? 0 : m_Pace.news.back(); }
    const Pace& pace() const { return m_Pace; }
    void PrintPace() const;

private:
    enum class Kind
    {
        Recipe,
        Story,
        Request,
        Facility,
        Level,
    };

    // Seconds of one hour.
    struct Wants
    {
        double played = 0;
        double stamina = 0;
        double coins = 0;
    };

    bool IsNew(Kind kind, int id) { return m_Known.emplace(kind, id).second && !m_Pace.news.empty(); }
    void Note(Kind kind, int id, const std::string& name);
    void PrintLongestGaps(std::string_view when, std::vector<Pace::Gap> gaps) const;
    void PrintWants(std::string_view what, double Wants::* want) const;

    std::ostream& m_Out;
    Engine::StringTables& m_Strings;
    std::set<std::pair<Kind, int>> m_Known;
    double m_Now = 0;
    double m_LookBefore = 0;
    Pace m_Pace;
    std::vector<Wants> m_WantsByHour;
};
}
