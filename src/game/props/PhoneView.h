#pragma once

#include "engine/scene/Component.h"
#include "foundation/contracts/Delivery.h"

namespace Kettlemoor
{
class IRequestRamenManager;

// The telephone on the counter. Picking it up while it rings opens the caller's order, or their request.
class PhoneView : public Component
{
public:
    PhoneView(Node& node, IDeliveryChecker& deliveryChecker, DeliveryModalRepository& repository,
              IAudioPlayer& audioPlayer, IModalStateChanger& modalChanger, IRequestRamenManager& requestRamenManager);

private:
    void Ring(const DeliveryViewData& order);
    void FallSilent();
    void PickUp();
    void ShowRinging(bool isRinging);

    Node& m_Active = Part("m_Active");
    Node& m_NoActive = Part("m_NoActive");
    DeliveryModalRepository& m_Repository;
    IAudioPlayer& m_AudioPlayer;
    IModalStateChanger& m_ModalChanger;
    IRequestRamenManager& m_RequestRamenManager;
    int m_RequestRamenId = -1;
};
}
