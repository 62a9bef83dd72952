/*
 * Connects the shop's models to the header and the bottom bar, and runs the menu from its opening
 * to the return to the title. The constructor does the wiring: button presses become dialogs,
 * landed coins go to the player, and changes in the models go to the presenter. Begin opens the
 * tutorial if need be, then the bars, and only then enables the back key. Leaving requires a
 * successful save, after which the transition, the music fade and the scene change follow in turn.
 */
#include "game/screen/Game.h"

#include "engine/Runtime.h"
#include "foundation/contracts/Game.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Ramen.h"
#include "foundation/contracts/Story.h"
#include "foundation/contracts/Title.h"
#include "foundation/data/SoundNameKeys.h"
#include "foundation/player/IStaminaController.h"
#include "foundation/player/PlayerDataController.h"
#include "foundation/save/ISaveDataManager.h"
#include "framework/modals/DialogBase.h"
#include "framework/transition/Transition.h"

namespace Kettlemoor
{
namespace
{
constexpr int s_MusicFadeMillisecond = 500;
}

Game::Game(const Shop& shop, DialogContext& dialogs, ITransition& transition, Engine::Runtime& runtime)
    : m_Shop(shop), m_ModalChanger(dialogs.changer), m_BackKeyController(dialogs.backKey),
      m_AudioPlayer(dialogs.audioPlayer), m_Transition(transition), m_Runtime(runtime),
      m_Presenter(dialogs.templateLoader)
{
    m_Presenter.changeModalIndex().Subscribe(*this, [this](ModalIndex index) {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        m_ModalChanger.Push(index);
    });
    m_Presenter.onAddCoin().Subscribe(*this, [this](int coin) { m_Shop.player.AddCoin(coin); });

    // The coin is passed separately because the header's player update leaves the coin label
    // alone.
    shop.player.onUpdate().Changes().Subscribe(*this, [this](const PlayerViewData& data) {
        m_Presenter.UpdatePlayerData(data);
        m_Presenter.UpdateCoin(data.m_Coin);
    });
    shop.player.onGenerateCoin().Subscribe(
        *this, [this](const CustomerPaymentResultData& payment) { m_Presenter.GenerateCoin(payment); });
    shop.player.onLevelUp().Subscribe(*this, [this] { m_Presenter.LevelUp(); });
    shop.stamina.onFullRecover().Subscribe(*this, [this] { m_Presenter.FullRecoverStamina(); });

    // Binds a setter to the presenter, so that a published flag of true calls, for instance,
    // m_Presenter.SetNewRecipe(true).
    const auto showBadge = [this](Observable<bool>& flag, void (GamePresenter::*set)(bool)) {
        flag.Subscribe(*this, std::bind_front(set, &m_Presenter));
    };
    showBadge(shop.recipes.onSetNewFlag().Changes(), &GamePresenter::SetNewRecipe);
    showBadge(shop.storyTrigger.onSetNewFlag().Changes(), &GamePresenter::SetNewCustomer);
    showBadge(shop.requests.onSetNewFlag().Changes(), &GamePresenter::SetNewRequestRamen);

    // The guests are saved as having paid, so their coins must be in the purse by then.
    shop.saveDataManager.onBeforeSave().Subscribe(*this, [this] { m_Presenter.SettleCoins(); });
    m_BackKeyController.onBack().Subscribe(*this, [this] { OnBack(); });
}

Task<> Game::Begin()
{
    if (m_Shop.tutorial.isTutorial)
        co_await OpenTutorial();

    // Current values are gathered here because the presenter drops whatever it is told before its
    // views exist.
    Task<> opening = m_Presenter.Open(m_Shop.player.CreateViewData(), m_Shop.stamina.CreateViewData(),
                                      m_Shop.timeZone.CreateViewData(), m_Shop.recipes.CheckNew(),
                                      m_Shop.storyTrigger.CheckNew(), m_Shop.requests.CheckNew());
    // The bars and the end of the transition are awaited together; the back key stays off until
    // both are done.
    co_await WhenAll(std::move(opening), m_Transition.End());
    m_BackKeyController.Enable(true);
}

void Game::Update(float)
{
    // These two are read afresh on each update, unlike the player's data, which arrive through a
    // subscription.
    m_Presenter.UpdateStamina(m_Shop.stamina.CreateViewData());
    m_Presenter.UpdateTimeZone(m_Shop.timeZone.CreateViewData());
}

void Game::Dispose()
{
    StopActivities();
    m_Presenter.Dispose();
}

// A request made while another is pending would be ignored, and the wait would never end.
Task<> Game::OpenTutorial()
{
    if (m_ModalChanger.HasReserve())
        co_await WaitUntil([this] { return !m_ModalChanger.HasReserve(); });
    m_ModalChanger.Change(ModalIndex::Tutorial);
    // Waits until the tutorial is really the active dialog, not merely requested, before Begin
    // goes on to the bars.
    co_await WaitUntil([this] { return m_ModalChanger.activeIndex() == ModalIndex::Tutorial; });
}

void Game::OnBack()
{
    // Ignored during the tutorial, while already leaving, and while a dialog is open or about to
    // open.
    if (m_Shop.tutorial.isTutorial || m_IsMoveScene || m_ModalChanger.HasActive() || m_ModalChanger.HasReserve())
        return;
    m_AudioPlayer.Sound(SoundNameKeys::seCancel);
    // Saving comes before leaving: if it fails, the player stays in the shop and gets the error
    // dialog.
    if (m_Shop.saveDataManager.TrySave())
        return MoveScene().Forget();
    // Set before the push, so that the message is in place when the dialog opens.
    m_Shop.errorRepository.errorMessageKey = ErrorModalRepository::saveFailedKey;
    m_ModalChanger.Push(ModalIndex::Error);
}

Task<> Game::MoveScene()
{
    // Set ahead of the first wait, so that another back press during the transition is turned
    // away.
    m_IsMoveScene = true;
    m_BackKeyController.Enable(false);
    co_await m_Transition.Start();
    // The scene is not loaded until the 500 millisecond fade has been awaited.
    co_await m_AudioPlayer.StopBGM(s_MusicFadeMillisecond);
    m_AudioPlayer.StopAllSE();
    m_Runtime.LoadScene("Title");
}
}
