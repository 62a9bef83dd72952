/*
 * After each frame this checks the sounds and, once loading has ended, the game's gathered state.
 * That state is kept as what the next load must restore, and the first look at a new shop compares
 * the two before the kept copy is replaced.
 */
#include "drive/monkey/Watch.h"

#include "app/GameLifetimeScope.h"
#include "drive/monkey/Invariants.h"

namespace Drive
{
using namespace Kettlemoor;

namespace
{
constexpr double s_LongestFadeSeconds = 3;
// Some errors show only in drawing, which is too slow for every frame.
constexpr int s_FramesPerDrawing = 200;
}

void Watch::AfterFrame(Driver& driver)
{
    GameLifetimeScope* const shop = driver.Application().Game();
    if (shop && shop->loadChecker.IsLoadEnd())
        LookRound(driver, *shop);
    Listen(driver, shop);
    if (++m_Frames % s_FramesPerDrawing == 0)
        driver.Runtime().Draw();
}

void Watch::Listen(Driver& driver, GameLifetimeScope* shop)
{
    const std::vector<std::string> sounds = driver.Runtime().mixer.Playing();
    NoEffectLoopsWithoutItsCause(sounds, shop);
    try
    {
        NoMusicLoopsWithoutItsCause(sounds, shop);
        m_MusicLastRight = driver.PlayTime();
    }
    catch (const std::runtime_error&)
    {
        // A mismatch is forgiven while music fades, and rethrown once over three seconds of play
        // time have passed since the last good check.
        if (driver.PlayTime() - m_MusicLastRight > s_LongestFadeSeconds)
            throw;
    }
}

void Watch::LookRound(const Driver& driver, GameLifetimeScope& shop)
{
    SaveData game = shop.saveDataManager.Gather();
    if (!m_ShopScene)
    {
        if (m_Owed)
            AReloadLosesNothing(*m_Owed, game);
        m_Saved = game.m_IsTutorial ? std::nullopt : std::optional(game);
        Follow(driver, shop);
    }

    NoSeatIsHeldWithoutAGuest(game);
    ReservationsAreWithinTheStock(game);
    if (game.m_IsTutorial)
        return;
    ASaveWouldBeAccepted(game, shop.master);
    m_Owed = WithCoinsLanded(std::move(game));
}

void Watch::Follow(const Driver& driver, GameLifetimeScope& shop)
{
    m_ShopScene = shop.common.scene;
    m_EarningsDue = 0;
    shop.player.onGenerateCoin().Subscribe(*this, [this, &shop](const CustomerPaymentResultData& payment) {
        // With 500 coins banked and none due, payments of 30 and 20 raise the due sum to 530, then
        // 550, even before either lands.
        const int earned = std::max(m_EarningsDue, shop.player.playerData().m_TotalCoin);
        m_EarningsDue = std::min(earned + payment.m_AddCoin, PlayerData::coinMax);
    });
    shop.saveDataManager.onBeforeSave().Subscribe(*this, [this, &driver, &shop] {
        // With the disk full, m_Saved keeps the earlier state, which BeforeKill then makes the one
        // owed.
        if (!driver.IsDiskFull())
            m_Saved = WithCoinsLanded(shop.saveDataManager.Gather());
    });
}

SaveData Watch::WithCoinsLanded(SaveData game) const
{
    PlayerData& player = game.m_PlayerData;
    // Zero once all coins have landed. As the due sum is capped at coinMax, adding the difference
    // cannot push m_TotalCoin past it.
    const int inTheAir = std::max(m_EarningsDue - player.m_TotalCoin, 0);
    player.m_TotalCoin += inTheAir;
    player.m_Coin = std::min(player.m_Coin + inTheAir, PlayerData::coinMax);
    return game;
}
}
