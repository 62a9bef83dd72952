#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/audio/AudioVolumeController.h"
#include "framework/menus/IMenu.h"
#include "framework/transition/Transition.h"
#include "framework/views/Presenter.h"

namespace Kettlemoor
{
// What both screens of the title scene work with.
struct MenuContext
{
    ITemplateLoader& templateLoader;
    IMenuStateChanger& menuChanger;
    ITransition& transition;
    Pendral::AudioVolumeController& audioVolumeController;
    ILogger& logger;
};

// A screen of the title scene. Before it shows its view, it undoes what leaving the shop has done: the sound is
// switched back on and the curtain is parted.
template <class PresenterType>
class FrontMenu : public IMenu, public Owner
{
public:
    using View = typename PresenterType::View;

    FrontMenu(const MenuContext& context, MenuIndex index, std::string address)
        : m_Presenter(context.templateLoader, std::move(address), ViewLife::Kept, SceneAnchorIndex::StandardCanvas),
          m_MenuChanger(context.menuChanger), m_Transition(context.transition), m_Logger(context.logger),
          m_AudioVolumeController(context.audioVolumeController), m_SelfIndex(index)
    {
        m_Presenter.onViewCreated().Subscribe(*this, [this](View* view) { Connect(*view); });
    }

    Pendral::Index selfIndex() const override { return m_SelfIndex; }

    Task<> Begin() override
    {
        m_AudioVolumeController.Pause(false);
        co_await m_Transition.End();
        co_await m_Presenter.Open();
    }

    void Update(float) override {}
    Task<> Close() override { return m_Presenter.Close(); }

    void Dispose() override
    {
        StopActivities();
        m_Presenter.Dispose();
    }

protected:
    // Subscribes to the events of the view, which has just been made.
    virtual void Connect(View& view) = 0;

    PresenterType m_Presenter;
    IMenuStateChanger& m_MenuChanger;
    ITransition& m_Transition;
    ILogger& m_Logger;

private:
    Pendral::AudioVolumeController& m_AudioVolumeController;
    MenuIndex m_SelfIndex;
};
}
