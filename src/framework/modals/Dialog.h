#pragma once

#include "framework/modals/DialogBase.h"
#include "framework/views/ModalViewBase.h"
#include "framework/views/Presenter.h"

namespace Pendral
{
// A dialog with one view. As it stands it opens and closes that view, and is dismissed by the back key and by the
// view's onCloseObserve, if there is one.
template <class PresenterType>
class Dialog : public DialogBase
{
public:
    using View = typename PresenterType::View;

    // The last arguments go to the presenter, after the template loader; usually just the template's address.
    template <class... Args>
    Dialog(DialogContext& context, Index index, Args&&... args)
        : DialogBase(context, index), m_Presenter(context.templateLoader, std::forward<Args>(args)...)
    {
        m_Presenter.onViewCreated().Subscribe(*this, [this](View* view) {
            if constexpr (requires { view->onCloseObserve(); })
                view->onCloseObserve().Subscribe(*this, [this] { Dismiss(); });
            Connect(*view);
        });
    }

    Task<> Begin() override { return m_Presenter.Open(); }
    Task<> Close() override { return m_Presenter.Close(); }

    void Dispose() override
    {
        DialogBase::Dispose();
        m_Presenter.Dispose();
    }

protected:
    // Subscribes to the other events of a view that has just been made.
    virtual void Connect(View&) {}

    PresenterType m_Presenter;
};
}
