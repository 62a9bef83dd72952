#pragma once

#include "framework/views/TemplateLoader.h"
#include "framework/views/ViewBase.h"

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
// This is all that does not need the view's class, so that it is compiled once and not for each of forty views.
class PresenterBase : public IPresenter, public Owner
{
public:
    PresenterBase(ITemplateLoader& loader, std::string address, ViewLife life = ViewLife::Kept,
                  SceneAnchorIndex anchor = SceneAnchorIndex::ModalArea);

    Task<> CreateView();
    Task<> Open() override;
    Task<> Close() override;
    void Dispose() override;

protected:
    void DestroyView();

private:
    virtual ViewBase& AddView(Engine::Node& root) = 0;
    virtual void AnnounceView() = 0;

    ITemplateLoader& m_TemplateLoader;
    std::string m_Address;
    ViewLife m_Life;
    SceneAnchorIndex m_Anchor;
    Engine::Handle<ViewBase> m_AnyView;
};
}
