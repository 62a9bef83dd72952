/*
 * Opens the request list with fresh view data and decides where a chosen row leads. The view
 * reports the row, and OpenNext hands its request to the workbench before it changes the dialog.
 */
#include "ramen/requests/RequestRamenModal.h"

#include "foundation/contracts/Services.h"
#include "foundation/data/SoundNameKeys.h"
#include "ramen/create/CreateRamenManager.h"
#include "ramen/requests/RequestRamenManager.h"

namespace Kettlemoor
{
RequestRamenModal::RequestRamenModal(DialogContext& context, RequestRamenManager& requests,
                                     CreateRamenManager& workbench, IInterstitialChecker& interstitial)
    : Dialog(context, ModalIndex::RequestRamen, "RequestRamenView"), m_RequestRamenManager(requests),
      m_CreateRamenManager(workbench), m_InterstitialChecker(interstitial)
{
}

Task<> RequestRamenModal::Begin()
{
    return m_Presenter.Open(m_RequestRamenManager.CreateViewData());
}

void RequestRamenModal::Connect(View& view)
{
    m_OnOpen.Relay(*this, view.onOpen());
    view.onOpenNext().Subscribe(*this, [this](const RequestRamenDetailData& row) { OpenNext(row); });
}

void RequestRamenModal::Dismiss()
{
    m_AudioPlayer.Sound(SoundNameKeys::seCancel);
    m_Changer.Change(Pendral::ModalDefine::emptyIndex);
    m_InterstitialChecker.Check();
}

void RequestRamenModal::OpenNext(const RequestRamenDetailData& row)
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    // This has to come before the change of dialog, because RequestRamenCreated builds its view
    // from what the workbench holds.
    m_CreateRamenManager.SetRequestRamenData(row.m_RequestRamenData);
    if (row.m_IsCreated)
    {
        // Pushed on top of the list, whereas the workbench below takes the list's place. Only that
        // second path clears the new mark.
        m_Changer.Push(ModalIndex::RequesRamenCreated);
        return;
    }
    m_RequestRamenManager.SetNewFlag(row.m_RequestRamenData);
    m_Changer.Change(ModalIndex::CreateRamen);
}
}
