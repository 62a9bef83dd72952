#pragma once

#include "delivery/order/DeliveryModalView.h"
#include "foundation/data/CustomerData.h"
#include "framework/modals/Dialog.h"

namespace Kettlemoor
{
class DeliveryManager;
class IDeliveryRecipeModal;
struct DeliveryModalRepository;

using DeliveryModalPresenter = Presenter<DeliveryModalView>;

// The telephone has been answered: the player fills the carrying box and sends it, or turns the order down.
// Sending takes nothing from the stock.
class DeliveryModal : public Dialog<DeliveryModalPresenter>
{
public:
    DeliveryModal(DialogContext& context, const DeliveryModalRepository& repository, DeliveryManager& manager,
                  IDeliveryRecipeModal& picker, ILocalizeController& localizeController,
                  const std::vector<CustomerMasterData>& customerDataList);

    Task<> Begin() override;
    Task<> Close() override;

private:
    void Connect(DeliveryModalView& view) override;
    void OnBack() override { m_Presenter.view()->Cancel(); }
    void Dismiss() override;
    void OpenPicker(int placeIndex);
    void Put(int foodId);
    Task<> Send();

    const DeliveryModalRepository& m_Repository;
    DeliveryManager& m_Manager;
    ILocalizeController& m_LocalizeController;
    const std::vector<CustomerMasterData>& m_CustomerDataList;
    // By place.
    std::vector<int> m_FoodIdList;
    // The place that the picker is open for.
    int m_FoodIdSetIndex = 0;
};
}
