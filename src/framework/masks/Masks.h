#pragma once

#include "engine/scene/Component.h"
#include "framework/menus/IMenu.h"
#include "framework/modals/IModal.h"

// The two unseen sheets that swallow taps while a menu or a dialog changes. They work alike, so each piece is
// written once and named twice.
namespace Pendral
{
class IMaskView
{
public:
    virtual ~IMaskView() = default;
    virtual void On() = 0;
    virtual void Off() = 0;
};

class MaskView : public Engine::Component, public IMaskView
{
public:
    using Component::Component;

    void On() override { SetActive(true); }
    void Off() override { SetActive(false); }
};

// Remembers whether the mask is on. It does not count: one Off undoes any number of On.
class MaskPresenter
{
public:
    explicit MaskPresenter(IMaskView& view) : m_View(view) {}

    bool viewMask() const { return m_ViewMask; }

    void On()
    {
        m_View.On();
        m_ViewMask = true;
    }

    void Off()
    {
        m_View.Off();
        m_ViewMask = false;
    }

private:
    IMaskView& m_View;
    bool m_ViewMask = false;
};

template <class Pre, class Post>
class MaskController : public Pre, public Post
{
public:
    explicit MaskController(IMaskView& view) : m_Presenter(view) {}

    bool viewMask() const { return m_Presenter.viewMask(); }
    void PreProcess() override { m_Presenter.On(); }
    void PostProcess() override { m_Presenter.Off(); }

private:
    MaskPresenter m_Presenter;
};

using IMenuMaskView = IMaskView;
using MenuMaskView = MaskView;
using MenuMaskPresenter = MaskPresenter;
using MenuMaskController = MaskController<IPreMenuChange, IPostMenuChange>;

using IModalMaskView = IMaskView;
using ModalMaskView = MaskView;
using ModalMaskPresenter = MaskPresenter;
using ModalTransitionMaskController = MaskController<IPreModalChange, IPostModalChange>;
}
