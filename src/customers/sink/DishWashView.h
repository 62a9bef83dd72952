/*
 * Shows the sink and its staff behind IDishWashPresenter: callers report dishes, staff changes and
 * the start and end of washing, and observers listen through onWash. The parts it draws with are
 * references, bound once while the view is built and never pointed elsewhere. All but one are
 * looked up by name with Part.
 */
#pragma once

#include "customers/sink/IDishWashPresenter.h"
#include "engine/animation/Animator.h"
#include "foundation/ViewKit.h"

namespace Kettlemoor
{
// The sink in the scene: its pile and count, whoever is washing, and what the washer-up has to say about it.
class DishWashView : public Component, public IDishWashPresenter
{
public:
    DishWashView(Node& node, Animator& cookStaffAnimator);

    Observable<>& onWash() override { return m_OnWash; }

    void AddDish(int dishCount, int maxDishCount) override;
    void ViewMaxDishWarning() override;
    void ChangeWashStaff(bool deliveryState, bool cookState) override;
    void Wash() override;
    void CookWash(bool cookState) override;
    void EndCookWash(bool cookState) override;
    void EndWash() override;
    void FeverWash() override;

    void Update() override;

private:
    void VaryIdle();
    void ClearPile();
    // Either bubble is enough, so a caller learns that something is being said but not which of
    // the two.
    bool IsSpeaking() const { return m_DisableAddDishText.IsActive() || m_WashPromptText.IsActive(); }
    void Say(Node& bubble, std::string_view key, std::string_view animationName);
    Task<> TypeOut(Handle<Node> bubble);
    void Hush();

    ILocalizeController& m_LocalizeController = Service<ILocalizeController>();
    // Handed to the constructor instead of being looked up with Part, so the animator must outlive
    // this view.
    Animator& m_CookStaffAnimator;
    Node& m_WashStaff = Part("m_WashStaff");
    Animator& m_WashStaffAnimator = Part<Animator>("m_WashStaffAnimator");
    Animator& m_Wash = Part<Animator>("m_Wash");
    Image& m_DishImage = Part<Image>("m_DishImage");
    Label& m_WashCountText = Part<Label>("m_WashCountText");
    Node& m_Suds = Part("SinkSuds");
    Animator& m_DishTextAnimator = Part<Animator>("m_DishTextAnimator");
    Node& m_DisableAddDishText = Part("m_DisableAddDishText");
    Node& m_WashPromptText = Part("m_WashPromptText");

    Owner m_Speech;
    float m_WaitTime;
    bool m_IsMaxDish = false;
    Subject<> m_OnWash;
};

// There is nothing to come between the sink and its view.
using DishWashPresenter = DishWashView;
}
