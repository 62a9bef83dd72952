/*
 * Compares each sight of the shop with what is already known, prints what has come, and keeps the
 * times for the pace. The first look only fills m_Known and then puts the opening into the news,
 * and from then on IsNew lets things through. The time between two looks is shared out by
 * NoteWants, so it belongs right after a look.
 */
#include "drive/bot/Diary.h"

#include "app/GameLifetimeScope.h"
#include "engine/text/StringTables.h"

#include <ostream>

namespace Drive
{
using namespace Kettlemoor;

namespace
{
constexpr double s_Minute = 60;
constexpr double s_Hour = 3600;
constexpr std::size_t s_GapsPrinted = 3;
}

void Diary::Look(const Sight& sight, double now)
{
    m_LookBefore = std::exchange(m_Now, now);
    // IsNew comes last in this and the following conditions because it also marks the thing as
    // known. Asked earlier, it would use up a story not yet heard, which would then never be
    // printed.
    for (const Sight::Episode& episode : sight.master.m_StoryTriggerDataList)
        if (episode.m_AddRequestRamenId == -1 && sight.HasHeard(episode) && IsNew(Kind::Story, episode.m_Id))
            Note(Kind::Story, episode.m_Id, m_Strings.Get("Episode", episode.m_StoryTitle));
    for (const Sight::Request& request : sight.master.m_RequestRamenDataList)
        if (sight.StateOf(request).m_IsRequested && IsNew(Kind::Request, request.m_Id))
            Note(Kind::Request, request.m_Id, m_Strings.Get("Ramen", request.m_RequestName));
    for (const Sight::Food& food : sight.master.m_FoodDataList)
        if (sight.CanCook(food.m_Id) && IsNew(Kind::Recipe, food.m_Id))
            Note(Kind::Recipe, food.m_Id, m_Strings.Get("Food", food.m_NameKey));
    for (const FacilityData& facility : sight.shop.facilityRepository.dataList())
        if (facility.m_Enable && IsNew(Kind::Facility, facility.m_Id))
            Note(Kind::Facility, facility.m_Id, m_Strings.Get("Facility", facility.m_Name));
    if (const PlayerData& player = sight.Player(); IsNew(Kind::Level, player.m_Level))
        Note(Kind::Level, player.m_Level, fmt::format("{} coins earned", player.m_TotalCoin));

    // Stays at the end: with the opening in the list any sooner, the first look would report all
    // that the player already has.
    if (m_Pace.news.empty())
    {
        m_Out << fmt::format("{} the shop is open\n", ClockOf(now));
        m_Pace.news.push_back(now);
    }
}

void Diary::NoteWants(bool lacksStamina, bool lacksCoins)
{
    // At 7300 seconds this makes three entries, and hours that were skipped stay at zero. The
    // whole span goes to the hour in which it ends.
    m_WantsByHour.resize(static_cast<std::size_t>(m_Now / s_Hour) + 1);
    const double seconds = m_Now - m_LookBefore;
    Wants& hour = m_WantsByHour.back();
    hour.played += seconds;
    hour.stamina += lacksStamina ? seconds : 0;
    hour.coins += lacksCoins ? seconds : 0;
}

void Diary::PrintPace() const
{
    // Counted from the opening, not from zero: opened at 360 seconds with a story at 960 gives
    // 10.0 minutes.
    if (m_Pace.firstStory)
        m_Out << fmt::format("first story after {:.1f} minutes\n",
                             (*m_Pace.firstStory - m_Pace.news.front()) / s_Minute);
    PrintLongestGaps("in the first hour", m_Pace.GapsInFirstHour());
    PrintLongestGaps("after it", m_Pace.GapsAfterIt());
    PrintWants("short of stamina", &Wants::stamina);
    PrintWants("saving coins", &Wants::coins);
}

void Diary::Note(Kind kind, int id, const std::string& name)
{
    // In the order of Kind, whose value is the index.
    constexpr const char* kinds[] = {"recipe", "story", "request", "facility", "level"};
    m_Out << fmt::format("{} {:8} {:5}  {}\n", ClockOf(m_Now), kinds[static_cast<int>(kind)], id, name);
    // A level is printed but is no news, so it neither closes a gap nor puts off the stall check.
    if (kind != Kind::Level)
        m_Pace.news.push_back(m_Now);
    if (kind == Kind::Story && !m_Pace.firstStory)
        m_Pace.firstStory = m_Now;
}

void Diary::PrintLongestGaps(std::string_view when, std::vector<Pace::Gap> gaps) const
{
    // Keeps the front three, relying on Pace to put the longest first.
    gaps.resize(std::min(gaps.size(), s_GapsPrinted));
    m_Out << fmt::format("longest gaps {}, in minutes:", when);
    for (const auto& [start, length] : gaps)
        m_Out << fmt::format("  {:.1f} from {}", length / s_Minute, ClockOf(start));
    m_Out << '\n';
}

void Diary::PrintWants(std::string_view what, double Wants::* want) const
{
    m_Out << fmt::format("{}, in percent of each hour:", what);
    // Measured against the time played in that hour, so 300 of 600 seconds in an unfinished hour
    // is 50. The floor of one second keeps an empty hour from dividing by zero.
    for (const Wants& hour : m_WantsByHour)
        m_Out << fmt::format(" {:.0f}", 100 * (hour.*want) / std::max(hour.played, 1.0));
    m_Out << '\n';
}
}
