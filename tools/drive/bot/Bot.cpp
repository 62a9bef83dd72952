/*
 * Plays the game in turns. Each turn waits until no dialog is on its way, takes a fresh Sight of
 * the shop, checks for a stall, and then either attends to the dialog on top or does the most
 * urgent job in the shop. The hands do the touching, and what they do moves the play time on, by
 * which stalls, hourly saves and the diary all go. Within a turn the diary must look before wants
 * are noted, and Play reads the pace only once PlayGame has come back without throwing.
 */
#include "drive/bot/Bot.h"

#include "app/GameLifetimeScope.h"
#include "drive/bot/Errands.h"
#include "drive/bot/Plan.h"
#include "engine/platform/Files.h"
#include "foundation/save/SaveText.h"

#include <ostream>

namespace Drive
{
using namespace Kettlemoor;

namespace
{
// In seconds.
constexpr double s_Hour = 3600;
// Two separate limits: 7200 seconds without news in the diary, and 900 seconds without a change in
// the coins earned.
constexpr double s_LongestWithoutNews = 2 * s_Hour;
constexpr double s_LongestWithoutCoins = s_Hour / 4;
constexpr float s_LookingRound = 1;

// A facility for 1200 coins is bought only from 1700 coins on, so that cooking can go on after it.
constexpr int s_CoinsKeptForCooking = 500;
constexpr int s_LoadsWorthWashing = 5;
constexpr std::size_t s_LongestQueue = 4;

// A guest with a story is left alone during a fever, while one with a next food or a payment is
// tapped at any time.
bool WantsTap(const CustomerData& guest, bool isFever)
{
    using State = CustomerData::State;
    const bool hasStory = guest.m_State == State::Story || guest.m_State == State::StoryWait;
    return guest.m_NextFoodData || guest.m_State == State::Payment || (hasStory && !isFever);
}
}

Bot::Bot(Driver& driver, Options options, std::ostream& out)
    : m_Driver(driver), m_Options(std::move(options)), m_Out(out), m_Diary(out, driver.Runtime().strings)
{
}

void Bot::Play()
{
    PlayGame();

    const Pace& pace = m_Diary.pace();
    m_Diary.PrintPace();
    // A game taken up half-way is bound to end early.
    const std::vector<std::string> misses =
        m_IsNewGame || m_Options.demandsPace ? pace.Misses() : std::vector<std::string>();
    for (const std::string& miss : misses)
        m_Out << fmt::format("pace missed: {}\n", miss);
    if (pace.completion)
        m_Out << fmt::format("complete after {:.1f} hours\n", *pace.completion / s_Hour);
    // The ending is set here, because PlayGame either notes it or throws.
    m_Out << fmt::format("ending after {:.1f} hours\n", *pace.ending / s_Hour);

    // Thrown last, so that the whole pace and all the misses are printed first. The exception
    // itself carries only the first miss.
    if (m_Options.demandsPace && !misses.empty())
        throw std::runtime_error(fmt::format("the pace was missed: {}", misses.front()));
}

// The try covers the whole body, so a failure from deep within an errand also gets the play time
// at which it happened.
void Bot::PlayGame()
try
{
    if (!m_Driver.Application().Game())
        Errands::EnterShop(m_Hands);
    m_Hands.Pause(s_LookingRound);
    if (Look().HasSeenEnding())
        throw std::runtime_error("this game has had its ending");
    // Read before the first turn, since playing takes the game out of its tutorial and Play needs
    // to know afterwards how it began.
    m_IsNewGame = Look().shop.tutorialChecker.isTutorial;

    // PlayUntil tests this before it takes a turn, so the ending is still open for WatchEnding and
    // AttendToDialog never gets to close it.
    PlayUntil([this] { return m_Hands.Dialog() == ModalIndex::Ending; });
    // The last look has to come before the ending is watched, which leads back to the title, where
    // there is no shop to look at.
    m_Diary.Look(Look(), m_Driver.PlayTime());
    Errands::WatchEnding(m_Hands);
    m_Diary.NoteEnding(m_Driver.PlayTime());

    if (m_Options.playsToCompletion)
    {
        Errands::EnterShop(m_Hands);
        m_Hands.Pause(s_LookingRound);
        PlayUntil([this] { return Look().IsComplete(); });
        m_Diary.Look(Look(), m_Driver.PlayTime());
        m_Diary.NoteCompletion(m_Driver.PlayTime());
    }
}
catch (const std::exception& failure)
{
    throw std::runtime_error(fmt::format("the bot stopped at {}: {}", ClockOf(m_Driver.PlayTime()), failure.what()));
}

// Asks the application for the shop each time instead of keeping a pointer, because the shop comes
// and goes with the title. Callers need not check for null, as a missing shop throws.
Sight Bot::Look() const
{
    GameLifetimeScope* const shop = m_Driver.Application().Game();
    return shop ? Sight(*shop) : throw std::runtime_error("the shop has gone");
}

void Bot::PlayUntil(const std::function<bool()>& isDone)
{
    const auto isSettled = [this] { return !m_Hands.IsDialogComing(); };
    while (true)
    {
        // A dialog that is reserved but not yet open would be missed both by isDone and by the
        // turn, which would then tap at a shop about to be covered.
        m_Hands.Await("a dialog to open", isSettled);
        if (isDone())
            return;
        // A turn that finds nothing to do, or nothing within reach, takes no time of itself.
        const double start = m_Driver.PlayTime();
        TakeTurn();
        // Without this pause the clock could stand still for good, and the stall check, which goes
        // by play time, would never end the loop.
        if (m_Driver.PlayTime() == start)
            m_Hands.Pause(s_LookingRound);
    }
}

void Bot::TakeTurn()
{
    const Sight sight = Look();
    // Comes before the dialog is looked at, so a dialog that never goes away is found out as well.
    ThrowIfStalled(sight);
    if (m_Hands.Dialog() != ModalIndex::Empty || sight.shop.tutorialChecker.isTutorial)
        return Errands::AttendToDialog(m_Hands, sight);

    // Not reached in the tutorial or under a dialog. What the tutorial brings is therefore found
    // by the first look after it.
    m_Diary.Look(sight, m_Driver.PlayTime());
    if (!m_Options.keepFolder.empty())
        KeepSaves(sight);
    MindShop(sight);
}

// The first thing that needs doing, in order of urgency.
void Bot::MindShop(const Sight& sight)
{
    // The television may fill the stamina, so what there is had better be used first.
    const bool hasStaminaToSpare = sight.IsFever() || sight.IsTelevisionOn();
    const std::vector<const Sight::Food*> batches = Plan::Batches(sight, hasStaminaToSpare);
    // Takes the first batch the stamina allows, keeping the order of the plan. In a fever stamina
    // does not count, so the first batch will do.
    const auto batch = std::ranges::find_if(
        batches, [&](const Sight::Food* food) { return sight.IsFever() || food->m_Stamina <= sight.Stamina(); });
    const bool canCook =
        batch != batches.end() && sight.shop.foodCooker.saveData().m_CookFoodList.size() < s_LongestQueue;
    const FacilityData* const facility = Plan::NextFacility(sight);
    const bool canBuy = facility && facility->m_CoinAmount + s_CoinsKeptForCooking <= sight.Player().m_Coin;
    // Short of stamina means that there are batches but none can be paid for. Noted before the
    // errands, since most of them return early.
    m_Diary.NoteWants(!batches.empty() && batch == batches.end(), facility && !canBuy);

    if (AnswerCalls(sight))
        return;
    // In a fever cooking goes before the guests, otherwise after guests and dishes.
    if (canCook && sight.IsFever())
        return Errands::Cook(m_Hands, sight, **batch);
    if (WaitOnGuests(sight) || ClearUp(sight))
        return;
    if (canCook)
        return Errands::Cook(m_Hands, sight, **batch);
    // A fever ends the turn here, with no shopping or developing. A television that takes no tap
    // lets the turn go on to them.
    if (sight.IsFever() || (sight.IsTelevisionOn() && m_Hands.TryTap("TvView")))
        return;
    if (canBuy)
        return Errands::Buy(m_Hands, *facility);
    if (const Sight::Request* const request = Plan::RequestToDevelop(sight))
        Errands::Develop(m_Hands, sight, *request);
}

bool Bot::AnswerCalls(const Sight& sight)
{
    if (sight.IsFever())
        return false;
    return (sight.IsTelephoneRinging() && m_Hands.TryTap("PhoneView")) ||
           (sight.MainEpisodeDue() != 0 && m_Hands.TryTap("m_StoryIcon"));
}

bool Bot::WaitOnGuests(const Sight& sight)
{
    // Stops at the first guest who takes the tap, so one turn serves one guest. A guest out of
    // reach is passed over.
    return std::ranges::any_of(sight.shop.customerManager.customerDataList(), [&](const CustomerData& guest) {
        return WantsTap(guest, sight.IsFever()) && m_Hands.TryTap(fmt::format("Guest{}", guest.m_SeatData.m_Id));
    });
}

bool Bot::ClearUp(const Sight& sight)
{
    const DishWashData& sink = sight.shop.dishWash.dishWashData();
    // With 5 dishes in the sink and no wash running, this turn goes to the sink even if the tap
    // fails. With 3, or during a wash, more dishes are fetched until the sink is full.
    if (sink.m_DishCount >= s_LoadsWorthWashing && sink.m_WashCount == 0)
        return m_Hands.TryTap("Sink");
    if (sink.m_DishCount >= sight.shop.dishWash.maxWash())
        return false;
    return std::ranges::any_of(sight.shop.seatManager.seatDataList(), [this](const SeatData& seat) {
        return seat.m_DishCount > 0 && m_Hands.TryTap(fmt::format("Dishes{}", seat.m_Data.m_Id));
    });
}

void Bot::ThrowIfStalled(const Sight& sight)
{
    const double now = m_Driver.PlayTime();
    // The exchange stores the new total and compares the old one with it. At coinMax the total can
    // grow no further, so it counts as earning, or a rich player would seem stalled.
    if (std::exchange(m_CoinsEarned, sight.Player().m_TotalCoin) != sight.Player().m_TotalCoin ||
        m_CoinsEarned == PlayerData::coinMax)
        m_LatestEarning = now;
    if (now - m_LatestEarning > s_LongestWithoutCoins)
        throw std::runtime_error(fmt::format("stalled: nobody has paid since {}", ClockOf(m_LatestEarning)));
    if (now - m_Diary.LatestNews() > s_LongestWithoutNews)
        throw std::runtime_error(
            fmt::format("stalled: nothing new since {}{}", ClockOf(m_Diary.LatestNews()), Plan::Outstanding(sight)));
}

void Bot::KeepSaves(const Sight& sight)
{
    const auto keep = [&](const std::string& name) {
        Engine::Files::MakeFolder(m_Options.keepFolder);
        Engine::Files::Replace(fmt::format("{}/{}.json", m_Options.keepFolder, name),
                               SaveText::Write(sight.shop.saveDataManager.Gather()) + '\n');
    };
    // With no hour kept yet, the first turn at or after 3600 seconds writes hour-01. A turn writes
    // one hourly save at most, so a long errand across two hours is caught up on the next turn.
    if (m_Driver.PlayTime() >= (m_HoursKept + 1) * s_Hour)
        keep(fmt::format("hour-{:02}", ++m_HoursKept));
    // Written again under the same name on each turn while the last main story is due, so it ends
    // up as close to that story as possible.
    if (sight.MainEpisodeDue() == StoryEntity::lastMainStoryId)
        keep("late");
}
}
