/*
 * The view data is built anew at each opening. The workbench is given no id here, so the request
 * must have been set on it beforehand, as RequestRamenModal does before it pushes this dialog.
 */
#pragma once

#include "framework/modals/Dialog.h"
#include "ramen/create/CreateRamenManager.h"
#include "ramen/requests/RequestRamenCreatedView.h"

namespace Kettlemoor
{
using RequestRamenCreatedPresenter = Presenter<RequestRamenCreatedView>;

// Shows what went into the ramen that answered a request.
class RequestRamenCreated : public Dialog<RequestRamenCreatedPresenter>
{
public:
    RequestRamenCreated(DialogContext& context, const CreateRamenManager& workbench)
        : Dialog(context, ModalIndex::RequesRamenCreated, "RequestRamenCreatedView"), m_CreateRamenManager(workbench)
    {
    }

    Task<> Begin() override { return m_Presenter.Open(m_CreateRamenManager.CreateRequesRamenCreatedViewData()); }

private:
    const CreateRamenManager& m_CreateRamenManager;
};
}
