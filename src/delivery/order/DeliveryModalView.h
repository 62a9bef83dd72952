#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/DeliveryData.h"

namespace Kettlemoor
{
// One dish's place in the carrying box, with a hint at the kind of dish that belongs there.
class DishPlaceView : public Component
{
public:
    explicit DishPlaceView(Node& node);

    // Empty or filled.
    Observable<>& onClick() { return m_OnClick; }

    // Empty for no hint.
    void SetHint(FoodType type);
    void SetFood(int foodId);

private:
    ButtonBase& m_CookButton = Part<ButtonBase>("m_CookButton");
    ButtonBase& m_CookFood = Part<ButtonBase>("m_CookFood");
    Image& m_FoodImage = Part<Image>("m_FoodImage");
    Node& m_HintIcon = Part("m_HintIcon");
    Subject<> m_OnClick;
};

// The order sheet: who is calling, what they say, and the carrying box to fill.
class DeliveryModalView : public ModalViewBase
{
public:
    explicit DeliveryModalView(Node& node);

    // The box has been seen off.
    Observable<>& onEnter() { return m_OnEnter; }
    Observable<>& onCancel() { return m_OnCancel; }
    // The place that was tapped.
    Observable<int>& onCook() { return m_OnCook; }

    void Set(const DeliveryViewData& viewData, const std::string& customerName);
    void SetFoodIdList(const std::vector<int>& foodIdList);
    // As the cancel button.
    void Cancel();

private:
    void SetHint(const DeliveryViewData& viewData);
    void SetActiveShadow(int indexNum, bool activeState);
    void CheckEnableEnter(const std::vector<int>& foodIdList);
    void OnCook(int index);
    Task<> Order();

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    ButtonBase& m_EnterButton = Part<ButtonBase>("m_EnterButton");
    ButtonBase& m_CancelButton = Part<ButtonBase>("m_CancelButton");
    std::vector<DishPlaceView*> m_PlaceList = AttachAll<DishPlaceView>("Place");
    std::vector<Node*> m_CookFoodShadowList = Parts("m_CookFoodShadow");
    Image& m_CustomerIcon = Part<Image>("m_CustomerIcon");
    Label& m_MessageText = Part<Label>("m_MessageText");
    Label& m_NameText = Part<Label>("m_NameText");
    Label& m_CoinText = Part<Label>("m_CoinText");
    Label& m_AddressText = Part<Label>("m_AddressText");
    Node& m_RewardCoinParent = Part("m_RewardCoinParent");
    Node& m_RewardRecipeParent = Part("m_RewardRecipeParent");
    Node& m_DisableSuccessObject = Part("m_DisableSuccessObject");
    Animator& m_OrderAcceptance = Part<Animator>("m_OrderAcceptance");
    Animator& m_OkamochiAnimator = Part<Animator>("m_Okamochi");

    Subject<> m_OnEnter;
    Subject<> m_OnCancel;
    Subject<int> m_OnCook;
    int m_EnableCount = 0;
    // From the press on send until the next order, the sheet takes no more input.
    bool m_IsSent = false;
};
}
