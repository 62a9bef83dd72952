/*
 * Makes a view from its template on demand, then opens, closes and destroys it through a handle.
 * Open() always passes through CreateView(), which returns early if the view exists. Close()
 * destroys a Remade view, so the next opening builds a new one.
 */
#include "framework/views/PresenterBase.h"

#include "engine/core/Log.h"

namespace Pendral
{
PresenterBase::PresenterBase(ITemplateLoader& loader, std::string address, ViewLife life, SceneAnchorIndex anchor)
    : m_TemplateLoader(loader), m_Address(std::move(address)), m_Life(life), m_Anchor(anchor)
{
}

Task<> PresenterBase::CreateView()
{
    if (m_AnyView)
        co_return;
    Engine::Node* const root = co_await m_TemplateLoader.Instantiate(m_Address, m_Anchor);
    // Asked for twice in one frame, it is still one view.
    if (m_AnyView)
        co_return root->Destroy();
    try
    {
        m_AnyView = AddView(*root);
    }
    catch (...)
    {
        // No handle leads to the new node yet, so without this a failed AddView() would leave it
        // in the scene.
        root->Destroy();
        throw;
    }
    // Comes before the view's Open(), so listeners can attach to the view before it is shown.
    AnnounceView();
}

Task<> PresenterBase::Open()
{
    co_await CreateView();
    co_await m_AnyView->Open();
}

Task<> PresenterBase::Close()
{
    // There is no view if none was ever opened, and closing is then harmless.
    if (m_AnyView)
        co_await m_AnyView->Close();
    if (m_Life == ViewLife::Remade)
        DestroyView();
}

void PresenterBase::Dispose()
{
    // Running activities are stopped before the view that they may be using goes.
    StopActivities();
    DestroyView();
}

void PresenterBase::DestroyView()
{
    if (!m_AnyView)
        return;
    Engine::Log::Debug("{} Dispose", m_Address);
    m_AnyView->GetNode().Destroy();
}
}
