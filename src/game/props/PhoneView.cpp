/*
 * Rings the telephone when an order comes in and opens the matching dialog when it is tapped. The
 * delivery checker drives it: an order starts the ringing, and an empty value ends it. Ring stores
 * the order in the repository and keeps its request id, which PickUp later uses to choose between
 * the two dialogs.
 */
#include "game/props/PhoneView.h"

#include "engine/core/Log.h"
#include "foundation/contracts/Ramen.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/controls/ButtonBase.h"
#include "framework/modals/ModalStateChanger.h"

namespace Kettlemoor
{
PhoneView::PhoneView(Node& node, IDeliveryChecker& deliveryChecker, DeliveryModalRepository& repository,
                     IAudioPlayer& audioPlayer, IModalStateChanger& modalChanger,
                     IRequestRamenManager& requestRamenManager)
    : Component(node), m_Repository(repository), m_AudioPlayer(audioPlayer), m_ModalChanger(modalChanger),
      m_RequestRamenManager(requestRamenManager)
{
    Engine::Log::Debug("PhoneView Construct {}", std::hash<const void*>()(this));
    deliveryChecker.onTelephone().Subscribe(
        *this, [this](const std::optional<DeliveryViewData>& order) { order ? Ring(*order) : FallSilent(); });
    node.As<ButtonBase>().onClick().Subscribe(*this, [this](const Engine::Pointer& pointer) {
        // The active node doubles as the ringing state, so taps on a silent telephone do nothing.
        if (pointer.id == 0 && m_Active.IsActive())
            PickUp();
    });
    // Called directly rather than through FallSilent, which would play the hang-up sound during
    // construction.
    ShowRinging(false);
}

void PhoneView::Ring(const DeliveryViewData& order)
{
    m_RequestRamenId = order.m_RequestRamenId;
    m_Repository.viewData = order;
    // Ends a loop left from an earlier order, in case this one arrives while the telephone is
    // still ringing.
    m_AudioPlayer.StopSE(SoundNameKeys::seCall);
    m_AudioPlayer.Loop(SoundNameKeys::seCall);
    ShowRinging(true);
}

void PhoneView::FallSilent()
{
    m_AudioPlayer.StopSE(SoundNameKeys::seCall);
    m_AudioPlayer.Sound(SoundNameKeys::seCallStop);
    ShowRinging(false);
}

void PhoneView::PickUp()
{
    // Comes first so that the telephone no longer counts as ringing and a second tap cannot open
    // another dialog.
    FallSilent();
    // The result tells whether the id belongs to a request; if not, the ordinary delivery dialog
    // opens.
    const bool isRequest = m_RequestRamenManager.SetDeliveryRequestRamenData(m_RequestRamenId);
    m_ModalChanger.Push(isRequest ? ModalIndex::RequestRamenReceipt : ModalIndex::Delivery);
}

void PhoneView::ShowRinging(bool isRinging)
{
    m_Active.SetActive(isRinging);
    m_NoActive.SetActive(!isRinging);
}
}
