/*
 * Tests the rules that a game in progress has to keep, and turns a breach into an exception by way
 * of Require. The checks on seats, stock, saves and reloads only read the data they are given.
 * Those on sound compare the names of looping sounds with the state of the shop, which may be
 * null. TheShopCanBeGotBackTo is the one that plays: it sends input and waits, over and over,
 * until IsInShop holds or its time is up.
 */
#include "drive/monkey/Invariants.h"

#include "app/GameLifetimeScope.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "drive/monkey/Belongings.h"
#include "engine/core/Log.h"
#include "foundation/save/SaveValidation.h"

#include <fmt/format.h>

namespace Drive
{
using namespace Kettlemoor;

namespace
{
// In seconds: enough for the whole tutorial, or the ending.
constexpr double s_LongestWayBack = 400;
// Seconds that pass after each input before the dialog on top is compared with the one before it.
constexpr float s_TimeToAnswer = 0.5f;

// The complaint is put together only on failure, but its arguments are evaluated on every call.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> complaint, Args&&... args)
{
    if (!condition)
        throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
}

// There are several cooking sounds, and any of them may be the stove's.
bool IsCookingSound(const std::string& sound)
{
    return sound.starts_with("Kettlemoor_SE_Cook");
}

bool IsMusic(const std::string& sound)
{
    return sound.find("BGM") != std::string::npos;
}

// The ending outranks the fever, and with no shop the ordinary music is due.
std::string_view MusicDueIn(GameLifetimeScope* shop)
{
    if (shop && shop->ending.onEnable().Value())
        return SoundNameKeys::bgmEnding;
    return shop && shop->fever.IsFever() ? SoundNameKeys::bgmFever : SoundNameKeys::bgmKettlemoor;
}

// A dialog that is merely in reserve counts as well, or the shop would seem reached just before it
// opens. The recipe button must also offer a point to tap.
bool IsInShop(Driver& driver)
{
    GameLifetimeScope* const shop = driver.Application().Game();
    return shop && !shop->common.modalChanger.HasActive() && !shop->common.modalChanger.HasReserve() &&
           driver.TapPoint("m_RecipeButton");
}

// Does nothing if no control offers a point.
void TapAnything(Driver& driver, Engine::Random& random)
{
    std::vector<Vec2> points;
    for (Node* control : UsableControls(driver.Runtime().stage.Root()))
        if (const std::optional<Vec2> point = TapPointOf(*control))
            points.push_back(*point);
    if (!points.empty())
        driver.Tap(points[random.Range(0, static_cast<int>(points.size()))]);
}
}

void NoErrorWasLoggedSince(int errorCount)
{
    Require(Engine::Log::ErrorCount() == errorCount, "the game logged an error");
}

void NoSeatIsHeldWithoutAGuest(const SaveData& game)
{
    for (const SeatData& seat : game.m_SeatDataList)
    {
        // Both must match: a guest with the right id who has another seat does not account for
        // this one.
        const auto isItsGuest = [&](const CustomerData& guest) {
            return guest.m_Guid == seat.m_CustomerId && guest.m_SeatData == seat.m_Data;
        };
        Require(seat.m_CustomerId.empty() || std::ranges::any_of(game.m_CustomerDataList, isItsGuest),
                "seat {} is held without a guest", seat.m_Data.m_Id);
    }
}

void ReservationsAreWithinTheStock(const SaveData& game)
{
    // The list has one entry for each reserved portion. If food 3 is in it twice, at least 2 must
    // be in stock, and exactly 2 guests must have it as their next food. The stock therefore still
    // includes what is reserved.
    const std::vector<FoodMasterData>& portions = game.m_ReservedFoodData.m_foodList;
    for (const FoodMasterData& food : portions)
    {
        const auto slot = std::ranges::find(game.m_FoodStockList, food.m_Id, &FoodStock::m_FoodId);
        const int stocked = slot == game.m_FoodStockList.end() ? 0 : slot->m_Count;
        const auto reserved = std::ranges::count(portions, food.m_Id, &FoodMasterData::m_Id);
        const auto ordered = std::ranges::count_if(game.m_CustomerDataList, [&](const CustomerData& guest) {
            return guest.m_NextFoodData && guest.m_NextFoodData->m_Id == food.m_Id;
        });
        Require(reserved <= stocked && reserved == ordered, "food {}: {} reserved, with {} in stock and {} ordered",
                food.m_Id, reserved, stocked, ordered);
    }
}

void ASaveWouldBeAccepted(const SaveData& game, const MasterData& master)
{
    try
    {
        ValidateSave(game, master);
    }
    catch (const std::runtime_error& refusal)
    {
        // Worded as a complaint of its own, so that the message tells a save refused in this check
        // from a failure elsewhere.
        Require(false, "a save made now would be refused: {}", refusal.what());
    }
}

void NoEffectLoopsWithoutItsCause(const std::vector<std::string>& sounds, GameLifetimeScope* shop)
{
    // One loop is allowed with a cause and none without. Silence passes either way, so a cause
    // without its sound is no breach.
    const auto allow = [&](std::string_view loop, bool hasCause, auto isOfIt) {
        const auto count = std::ranges::count_if(sounds, isOfIt);
        Require(count <= (hasCause ? 1 : 0), "the sound of {} loops without its cause", loop);
    };
    const auto named = [](std::string_view name) { return [name](const std::string& sound) { return sound == name; }; };

    // Without a shop each cause is false, so none of these sounds may loop.
    allow("cooking", shop && !shop->foodCooker.saveData().m_CookFoodList.empty(), IsCookingSound);
    allow("washing", shop && shop->dishWash.dishWashData().m_WashCount > 0, named(SoundNameKeys::seWash));
    allow("the telephone", shop && shop->delivery.isCalling(), named(SoundNameKeys::seCall));
}

void NoMusicLoopsWithoutItsCause(const std::vector<std::string>& sounds, GameLifetimeScope* shop)
{
    int pieces = 0;
    // The counter goes up only for the piece that is due, so a second copy of it makes 2 and fails
    // just as a wrong piece does.
    for (const std::string& sound : sounds)
        Require(!IsMusic(sound) || (sound == MusicDueIn(shop) && ++pieces == 1), "{} loops without its cause", sound);
}

void AReloadLosesNothing(const SaveData& before, const SaveData& after)
{
    Belongings kept = BelongingsOf(after);
    // A name missing after the reload is added as 0, which is a loss only if there was something
    // before.
    for (const auto& [what, count] : BelongingsOf(before))
        Require(kept[what] >= count, "a reload lost {}: {} became {}", what, count, kept[what]);
}

void TheShopCanBeGotBackTo(Driver& driver)
{
    // A fixed seed, so that the same situation is met with the same choices.
    Engine::Random random(1);
    // Measured in play time, not by the clock on the wall.
    const double deadline = driver.PlayTime() + s_LongestWayBack;
    // Refusals count the inputs in a row that left the same dialog on top. At 0, 1 and 2 the back
    // key is pressed, at 3 something is tapped at random, at 4, 5 and 6 it is the key again. This
    // gets past dialogs that ignore the key, and a change of dialog starts the count afresh.
    for (int refusals = 0; !IsInShop(driver);)
    {
        const int dialog = driver.Dialog();
        Require(driver.PlayTime() < deadline, "the shop cannot be got back to from the scene {}, dialog {}",
                driver.Runtime().SceneName(), dialog);

        // With no dialog to close, the back key would lead away from the shop.
        if (dialog == Pendral::ModalDefine::emptyIndex)
        {
            // Where there is no start button either, nothing is pressed, and the wait below gives
            // the scene time to move on.
            if (const std::optional<Vec2> start = driver.TapPoint("TitleView/m_StartButton"))
                driver.Tap(*start);
        }
        else if (refusals % 4 == 3)
            TapAnything(driver, random);
        else
            driver.Press(Engine::Key::Back);

        driver.Wait(s_TimeToAnswer);
        refusals = driver.Dialog() == dialog ? refusals + 1 : 0;
    }
}
}
