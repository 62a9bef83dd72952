#pragma once

#include "foundation/Prelude.h"
#include "framework/menus/IMenu.h"
#include "game/screen/GamePresenter.h"

namespace Kettlemoor
{
class IRecipeManager;
class IRequestRamenManager;
class ISaveDataManager;
class IStaminaController;
class IStoryTrigger;
class ITimeZoneController;
class PlayerDataController;
struct ErrorModalRepository;
struct TutorialChecker;

// The shop's one menu. It keeps the header and the bottom bar up to date, credits the coins that land, and takes the
// back key to leave for the title.
class Game : public IMenu, public Owner
{
public:
    struct Shop
    {
        PlayerDataController& player;
        IStaminaController& stamina;
        ITimeZoneController& timeZone;
        IRecipeManager& recipes;
        IStoryTrigger& storyTrigger;
        IRequestRamenManager& requests;
        const TutorialChecker& tutorial;
        ISaveDataManager& saveDataManager;
        ErrorModalRepository& errorRepository;
    };

    Game(const Shop& shop, DialogContext& dialogs, ITransition& transition, Engine::Runtime& runtime);

    Pendral::Index selfIndex() const override { return MenuIndex::Game; }
    Task<> Begin() override;
    void Update(float deltaTime) override;
    Task<> Close() override { return m_Presenter.Close(); }
    void Dispose() override;

private:
    Task<> OpenTutorial();
    void OnBack();
    Task<> MoveScene();

    Shop m_Shop;
    IModalStateChanger& m_ModalChanger;
    IBackKeyController& m_BackKeyController;
    IAudioPlayer& m_AudioPlayer;
    ITransition& m_Transition;
    Engine::Runtime& m_Runtime;
    GamePresenter m_Presenter;
    bool m_IsMoveScene = false;
};
}
