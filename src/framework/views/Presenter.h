#pragma once

#include "framework/views/PresenterBase.h"

namespace Pendral
{
// The presenter of one class of view.
template <class ViewType>
class Presenter : public PresenterBase
{
public:
    using View = ViewType;

    using PresenterBase::Open;
    using PresenterBase::PresenterBase;

    ~Presenter() override { DestroyView(); }

    // None before the first opening.
    View* view() const { return m_View.Get(); }
    Observable<View*>& onViewCreated() { return m_OnViewCreated; }

    // Hands the data to the view's Set before opening it.
    template <class... Data>
    Task<> Open(Data... data)
    {
        co_await CreateView();
        m_View->Set(std::move(data)...);
        co_await m_View->Open();
    }

protected:
    Engine::Handle<View> m_View;

private:
    ViewBase& AddView(Engine::Node& root) override { return *(m_View = root.Add<View>()); }
    void AnnounceView() override { m_OnViewCreated.Publish(view()); }

    Subject<View*> m_OnViewCreated;
};
}
