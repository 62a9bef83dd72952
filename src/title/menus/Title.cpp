/*
 * Runs the title menu: it opens the view, then offers a review or goes through the ad consent
 * form. Taps in the view lead to the game scene or push a dialog. The back key leads to the quit
 * question, which goes through the confirm repository.
 */
#include "title/menus/Title.h"

#include "engine/Runtime.h"
#include "foundation/contracts/Services.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/menus/MenuStateChanger.h"
#include "framework/modals/DialogBase.h"
#include "framework/services/ILogger.h"
#include "title/confirm/ConfirmRepository.h"
#include "title/review/Review.h"

namespace Kettlemoor
{
Title::Title(const MenuContext& context, const DialogContext& dialogs, IConfirmRepository& confirmRepository,
             Review& review, IAdManager& adManager, ILocalizeController& localizeController, Engine::Runtime& runtime)
    : FrontMenu(context, MenuIndex::Title, "TitleView"), m_ModalChanger(dialogs.changer),
      m_BackKeyController(dialogs.backKey), m_AudioPlayer(dialogs.audioPlayer), m_ConfirmRepository(confirmRepository),
      m_Review(review), m_AdManager(adManager), m_LocalizeController(localizeController), m_Runtime(runtime)
{
    // Subscribed for the life of the menu, not just while it is shown, so the handler itself must
    // check that the title is active and that no dialog is open.
    m_BackKeyController.onBack().Subscribe(*this, [this] {
        if (m_MenuChanger.activeIndex() == MenuIndex::Title && !m_ModalChanger.HasActive())
            AskToQuit();
    });
}

Task<> Title::Begin()
{
    co_await FrontMenu::Begin();
    m_BackKeyController.Enable(true);
    // One branch runs. With tracking undetermined, Begin waits for the consent form; in the last
    // case the same steps run without holding Begin up.
    if (co_await m_Review.CheckEndingAndView())
        m_Logger.Log("Title Review");
    else if (m_AdManager.CheckTrackingNotDetermined())
        co_await AskForConsent();
    else
        CheckGDPR();
}

Task<> Title::MoveScene()
{
    // Switched off first, so that back can't raise the quit question during the transition.
    m_BackKeyController.Enable(false);
    co_await m_Transition.Start();
    m_Runtime.LoadScene("Game");
}

void Title::Connect(TitleView& view)
{
    view.onStartObserve().Subscribe(*this, [this] { MoveScene().Forget(); });
    view.changeModalIndex().Subscribe(*this, [this](ModalIndex index) { m_ModalChanger.Push(index); });
}

Task<> Title::AskForConsent()
{
    m_AdManager.ShowConsentForm();
    // Ads are initialised after the form has finished, so this wait has to stay between the two
    // calls.
    co_await WaitUntil([this] { return m_AdManager.CheckFinishConsentForm(); });
    m_AdManager.InitAd();
}

void Title::AskToQuit()
{
    m_AudioPlayer.Sound(SoundNameKeys::seCancel);
    // The question must be set before the dialog is pushed, since the dialog reads it on opening
    // and the repository throws without one. The empty no action is there on purpose: with both
    // actions the type becomes YesNo, with one it would be Ok.
    m_ConfirmRepository.Set(
        m_LocalizeController.GetEntry("UI", "STR_QUIT_TITLE"), m_LocalizeController.GetEntry("UI", "STR_QUIT_INFO"),
        [this] { m_Runtime.RequestQuit(); }, [] {});
    m_ModalChanger.Push(ModalIndex::Confirm);
}
}
