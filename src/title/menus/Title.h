/*
 * Declares the title menu, which joins its view to the dialogs, the ad consent, the review and the
 * scene change.
 */
#pragma once

#include "title/menus/FrontMenu.h"
#include "title/menus/TitleView.h"

namespace Engine
{
class Runtime;
}

namespace Kettlemoor
{
// Held by reference below, so a declaration is enough here.
class IAdManager;
class IConfirmRepository;
class Review;

using TitlePresenter = Presenter<TitleView>;

// The title screen: the way into the shop, to the front-end dialogs, and out of the game.
class Title : public FrontMenu<TitlePresenter>
{
public:
    Title(const MenuContext& context, const DialogContext& dialogs, IConfirmRepository& confirmRepository,
          Review& review, IAdManager& adManager, ILocalizeController& localizeController, Engine::Runtime& runtime);

    Task<> Begin() override;
    // Loads the game scene after the transition has been awaited; the view's start event sets it
    // off.
    Task<> MoveScene();
    // Returns at once and leaves the consent steps running, unlike a direct await of
    // AskForConsent.
    void CheckGDPR() { AskForConsent().Forget(); }

private:
    void Connect(TitleView& view) override;
    Task<> AskForConsent();
    void AskToQuit();

    IModalStateChanger& m_ModalChanger;
    IBackKeyController& m_BackKeyController;
    IAudioPlayer& m_AudioPlayer;
    IConfirmRepository& m_ConfirmRepository;
    Review& m_Review;
    IAdManager& m_AdManager;
    ILocalizeController& m_LocalizeController;
    Engine::Runtime& m_Runtime;
};
}
