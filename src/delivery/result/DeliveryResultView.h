/*
 * Declares the modal view that shows a finished delivery and reports when the player is done with
 * it. Its owner calls Set, then Open, and listens to onClose; the view only publishes that event
 * and leaves the closing to its owner. Taps and outside calls both pass through Proceed, which
 * acts on m_Awaiting.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/DeliveryData.h"

namespace Kettlemoor
{
// Two pages over one carrying box. The first repeats the order; the second marks the dishes one by one, and then the
// couple have their say.
class DeliveryResultView : public ModalViewBase
{
public:
    explicit DeliveryResultView(Node& node);

    Observable<>& onClose() { return m_OnClose; }

    void Set(DeliveryResultViewData viewData, const std::string& customerName);
    Task<> Open() override;
    Task<> Close() override;
    // Presses the button of the page that is showing, if it can be pressed.
    void Proceed();

private:
    // What the next Proceed will do. It goes from Nothing to PageTurn, back to Nothing while the
    // pages change, then to Close.
    enum class Awaiting
    {
        Nothing,
        PageTurn,
        Close,
    };

    void SetDishes();
    void SetReactions();
    Task<> MoveResult();
    Task<> ResultAnimationAsync();

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    ILocalizeController& m_LocalizeController = Service<ILocalizeController>();

    Animator& m_DeliveryInformation = Part<Animator>("m_DeliveryInformation");
    Label& m_ReturnOfTheGrandmaText = Part<Label>("m_ReturnOfTheGrandmaText");
    Image& m_CustomerIcon = Part<Image>("m_CustomerIcon");
    Label& m_CustomerNameText = Part<Label>("m_CustomerNameText");
    Label& m_DeliveryInfoText = Part<Label>("m_DeliveryInfoText");
    ButtonBase& m_DeliveryButton = Part<ButtonBase>("m_DeliveryButton");

    // The four lists run in parallel, one index being one slot in each. The first and last look up
    // the same name, once as nodes and once as animators.
    std::vector<Node*> m_PlaceList = Parts("Place");
    std::vector<Image*> m_CookFoodList = Parts<Image>("m_CookFood");
    std::vector<Label*> m_CookFoodNameList = Parts<Label>("m_CookFoodName");
    std::vector<Animator*> m_ResultAnimationList = Parts<Animator>("Place");

    Animator& m_Result = Part<Animator>("m_Result");
    Animator& m_ResultGrandpaAnimator = Part<Animator>("m_ResultGrandpa");
    Animator& m_ResultGrandmaAnimator = Part<Animator>("m_ResultGrandma");
    std::vector<Node*> m_CharacterCorrectImageList = Parts("m_CharacterCorrectImage");
    std::vector<Node*> m_CharacterIncorrectImageList = Parts("m_CharacterIncorrectImage");
    Label& m_MessageText1 = Part<Label>("m_MessageText1");
    Label& m_MessageText2 = Part<Label>("m_MessageText2");
    Node& m_Stamp = Part("m_Stamp");
    Particles& m_ConfettiParticle = Part<Particles>("m_ConfettiParticle");
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");

    Subject<> m_OnClose;
    // The view's own copy, which SetDishes brings to the number of places.
    DeliveryResultViewData m_ViewData;
    Awaiting m_Awaiting = Awaiting::Nothing;
    // Owns the page turn and the marking, so that Close can stop both.
    Owner m_Grading;
};
}
