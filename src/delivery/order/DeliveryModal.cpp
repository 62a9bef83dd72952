/*
 * Carries the order sheet from the answered call to its end. Begin opens the view with the call's
 * data and empty places, and taps on a place open the picker, whose choice comes back through Put.
 * Sending hands the foods to the manager, cancelling ends the call, and both then pop the dialog.
 * New orders are disabled from Begin to Close.
 */
#include "delivery/order/DeliveryModal.h"

#include "delivery/DeliveryManager.h"
#include "delivery/order/DeliveryRecipeModal.h"
#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
namespace
{
constexpr int s_PlaceCount = 3;
}

DeliveryModal::DeliveryModal(DialogContext& context, const DeliveryModalRepository& repository,
                             DeliveryManager& manager, IDeliveryRecipeModal& picker,
                             ILocalizeController& localizeController,
                             const std::vector<CustomerMasterData>& customerDataList)
    : Dialog(context, ModalIndex::Delivery, "DeliveryModalView"), m_Repository(repository), m_Manager(manager),
      m_LocalizeController(localizeController), m_CustomerDataList(customerDataList)
{
    picker.onSelect().Subscribe(*this, [this](int foodId) { Put(foodId); });
}

Task<> DeliveryModal::Begin()
{
    co_await m_LocalizeController.PreloadTable("Delivery");
    co_await m_LocalizeController.PreloadTable("CharName");
    const DeliveryViewData viewData = m_Repository.viewData.value();
    m_Manager.SetEnableOrder(false);
    m_FoodIdList.assign(s_PlaceCount, FoodMasterData::emptyId);
    // The customer must be in the list, as the result of FindById is used without a check.
    co_await m_Presenter.Open(viewData, FindById(m_CustomerDataList, viewData.m_DeliveryData.m_CustomerId)->m_Name);
}

Task<> DeliveryModal::Close()
{
    m_Manager.SetEnableOrder(true);
    return m_Presenter.Close();
}

void DeliveryModal::Connect(DeliveryModalView& view)
{
    view.onEnter().Subscribe(*this, [this] { Send().Forget(); });
    view.onCancel().Subscribe(*this, [this] { Dismiss(); });
    view.onCook().Subscribe(*this, [this](int placeIndex) { OpenPicker(placeIndex); });
}

void DeliveryModal::Dismiss()
{
    m_AudioPlayer.Sound(SoundNameKeys::seCallStop);
    m_Manager.CancelOrder();
    m_Changer.Pop();
}

void DeliveryModal::OpenPicker(int placeIndex)
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_FoodIdSetIndex = placeIndex;
    m_Changer.Push(ModalIndex::DeliveryRecipe);
}

void DeliveryModal::Put(int foodId)
{
    // The subscription to the picker lasts as long as this object, so a pick can arrive while
    // there is no sheet to show it.
    if (!m_Presenter.view())
        return;
    m_FoodIdList.at(m_FoodIdSetIndex) = foodId;
    m_Presenter.view()->SetFoodIdList(m_FoodIdList);
}

Task<> DeliveryModal::Send()
{
    m_Manager.StartOrder(m_Repository.viewData->m_DeliveryData, m_FoodIdList);
    // Pop should take this sheet away and not a dialog above it, so it waits until the sheet is on
    // top.
    co_await WaitUntilOnTop();
    m_Changer.Pop();
}
}
