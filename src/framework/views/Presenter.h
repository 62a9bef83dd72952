#pragma once

#include "engine/core/Log.h"
#include "framework/views/TemplateLoader.h"

namespace Pendral
{
class IPresenter
{
public:
    virtual ~IPresenter() = default;
    virtual Task<> Open() = 0;
    virtual Task<> Close() = 0;
    virtual void Dispose() = 0;
};

enum class ViewLife
{
    // Hidden between openings.
    Kept,
    // Made anew for every opening.
    Remade,
};

// Owns one view's life: makes it from its template on first use, opens and closes it, and destroys it.
template <class ViewType>
class Presenter : public IPresenter, public Owner
{
public:
    using View = ViewType;

    Presenter(ITemplateLoader& loader, std::string address, ViewLife life = ViewLife::Kept,
              SceneAnchorIndex anchor = SceneAnchorIndex::ModalArea)
        : m_TemplateLoader(loader), m_Address(std::move(address)), m_Life(life), m_Anchor(anchor)
    {
    }

    ~Presenter() override { DestroyView(); }

    // None before the first opening.
    View* view() const { return m_View.Get(); }
    Observable<View*>& onViewCreated() { return m_OnViewCreated; }

    Task<> CreateView()
    {
        if (m_View)
            co_return;
        View* const made = co_await m_TemplateLoader.Create<View>(m_Address, m_Anchor);
        // Asked for twice in one frame, it is still one view.
        if (m_View)
            co_return made->GetNode().Destroy();
        m_View = *made;
        m_OnViewCreated.Publish(made);
    }

    Task<> Open() override
    {
        co_await CreateView();
        co_await m_View->Open();
    }

    // Hands the data to the view's Set before opening it.
    template <class... Data>
    Task<> Open(Data... data)
    {
        co_await CreateView();
        m_View->Set(std::move(data)...);
        co_await m_View->Open();
    }

    Task<> Close() override
    {
        if (m_View)
            co_await m_View->Close();
        if (m_Life == ViewLife::Remade)
            DestroyView();
    }

    void Dispose() override
    {
        StopActivities();
        DestroyView();
    }

protected:
    void DestroyView()
    {
        if (!m_View)
            return;
        Engine::Log::Debug("{} Dispose", m_Address);
        m_View->GetNode().Destroy();
    }

    Engine::Handle<View> m_View;

private:
    ITemplateLoader& m_TemplateLoader;
    std::string m_Address;
    ViewLife m_Life;
    SceneAnchorIndex m_Anchor;
    Subject<View*> m_OnViewCreated;
};
}
