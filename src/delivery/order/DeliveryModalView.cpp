/*
 * Shows the order and the carrying box, and turns taps into events for its owner. Set resets the
 * sheet for a new order, and SetFoodIdList redraws the places after each change and decides
 * whether the box may be sent. Order plays the send-off before it publishes onEnter, and m_IsSent
 * blocks cancelling, picking and a second send from then on.
 */
#include "delivery/order/DeliveryModalView.h"

#include "engine/core/Log.h"
#include "foundation/LoadUtility.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"

#include <algorithm>

namespace Kettlemoor
{
DishPlaceView::DishPlaceView(Node& node) : Component(node)
{
    // Only one of the two buttons is active at a time, so both feed the same event and the owner
    // need not know which was tapped.
    m_OnClick.Relay(*this, m_CookButton.onClickObserve());
    m_OnClick.Relay(*this, m_CookFood.onClickObserve());
}

void DishPlaceView::SetHint(FoodType type)
{
    m_HintIcon.SetActive(m_HintIcon.ShowOnly(ToString(type)));
}

void DishPlaceView::SetFood(int foodId)
{
    const bool isFilled = foodId != FoodMasterData::emptyId;
    m_CookButton.SetActive(!isFilled);
    m_CookFood.SetActive(isFilled);
    if (isFilled)
        LoadUtility::LoadFoodIcon(m_FoodImage, foodId);
}

DeliveryModalView::DeliveryModalView(Node& node) : ModalViewBase(node)
{
    m_EnterButton.onClickObserve().Subscribe(*this, [this] { Order().Forget(); });
    m_CancelButton.onClickObserve().Subscribe(*this, [this] { Cancel(); });
    // The index is captured by value, so each place reports its own number.
    for (int index = 0; index < std::ssize(m_PlaceList); ++index)
        m_PlaceList[index]->onClick().Subscribe(*this, [this, index] { OnCook(index); });
}

void DeliveryModalView::Set(const DeliveryViewData& viewData, const std::string& customerName)
{
    const DeliveryData& order = viewData.m_DeliveryData;
    m_IsSent = false;
    m_OrderAcceptance.SetActive(false);
    // Must be set before SetFoodIdList below, which uses it to show the places and to enable the
    // send button.
    m_EnableCount = viewData.m_EnableCookCount;

    LoadUtility::LoadCustomerImage(m_CustomerIcon, order.m_CustomerId);
    m_MessageText.Bind("Delivery", order.m_OrderText);
    m_NameText.Bind("CharName", customerName);
    m_AddressText.Bind("UI", order.m_DeliveryPlace);
    m_CoinText.SetText(std::to_string(order.m_Reward));
    // Either the coins or the recipe is shown as the reward, never both.
    m_RewardCoinParent.SetActive(viewData.m_RewardRecipeId == FoodMasterData::emptyId);
    m_RewardRecipeParent.SetActive(viewData.m_RewardRecipeId != FoodMasterData::emptyId);
    m_DisableSuccessObject.SetActive(!viewData.m_EnableSuccess);

    SetFoodIdList({});
    SetHint(viewData);
}

void DeliveryModalView::SetFoodIdList(const std::vector<int>& foodIdList)
{
    for (int index = 0; index < std::ssize(m_PlaceList); ++index)
    {
        // The list may be shorter than the row of places; the rest count as empty. Set passes an
        // empty list to clear the whole box.
        const int foodId = index < std::ssize(foodIdList) ? foodIdList[index] : FoodMasterData::emptyId;
        m_PlaceList[index]->SetActive(index < m_EnableCount);
        m_PlaceList[index]->SetFood(foodId);
        SetActiveShadow(index, foodId != FoodMasterData::emptyId);
    }
    CheckEnableEnter(foodIdList);
}

void DeliveryModalView::SetHint(const DeliveryViewData& viewData)
{
    const std::vector<FoodType>& hints = viewData.m_AnswerFoodTypeList;
    for (std::size_t index = 0; index < m_PlaceList.size(); ++index)
        m_PlaceList[index]->SetHint(index < hints.size() ? hints[index] : FoodType::Empty);
}

void DeliveryModalView::SetActiveShadow(int indexNum, bool activeState)
{
    // There may be fewer shadows than places, so an index without one is ignored.
    if (indexNum >= 0 && indexNum < std::ssize(m_CookFoodShadowList))
        m_CookFoodShadowList[indexNum]->SetActive(activeState);
}

void DeliveryModalView::CheckEnableEnter(const std::vector<int>& foodIdList)
{
    // Blanks do not count as dishes: three entries with one blank give 2, which is enough for an
    // order of two but not for one of three.
    const auto filled = std::ssize(foodIdList) - std::ranges::count(foodIdList, FoodMasterData::emptyId);
    m_EnterButton.SetInteractable(filled >= m_EnableCount);
}

void DeliveryModalView::Cancel()
{
    if (!m_IsSent)
        m_OnCancel.Publish();
}

void DeliveryModalView::OnCook(int index)
{
    if (m_IsSent)
        return;
    Engine::Log::Debug("OnCook {}", index);
    m_OnCook.Publish(index);
}

Task<> DeliveryModalView::Order()
{
    // The flag is raised before the first wait, so a second press during the animations returns
    // here and onEnter is published once per order.
    if (std::exchange(m_IsSent, true))
        co_return;
    m_AudioPlayer.Sound(SoundNameKeys::seTakeout);
    m_OrderAcceptance.SetActive(true);
    co_await Pendral::AnimationUtility::AnimationAsync(m_OkamochiAnimator, "OkamochiClose");
    m_AudioPlayer.Sound(SoundNameKeys::seDemaeChirin);
    m_OrderAcceptance.Play("MoveIn");
    co_await Delay(1);
    // Comes last because the owner starts the trip and closes the sheet on this event.
    m_OnEnter.Publish();
}
}
