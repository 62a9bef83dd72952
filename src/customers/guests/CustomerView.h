/*
 * Holds the parts, state and events of a guest on screen. Commands from the presenter change the
 * state, the state decides what is shown and what a tap means, and taps leave as events that carry
 * no guid, since each view has one guest. The parts are looked up by name as the object is built,
 * so the template must contain them.
 */
#pragma once

#include "customers/guests/CustomerFigure.h"
#include "customers/guests/CustomerMeal.h"
#include "customers/guests/EatBar.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Prototype.h"
#include "foundation/ViewKit.h"
#include "foundation/data/Parameter.h"

namespace Kettlemoor
{
class PlayArea;

// What the player sees of one guest: the figure, its bubbles and its meal. A tap on any of them means whatever the
// guest is showing at the time.
class CustomerView : public Component
{
public:
    // Decides which event a tap raises; Empty, Sit and Leave raise none.
    enum class State
    {
        // The state at the start and during the walk in.
        Empty,
        Sit,
        Order,
        AddOrder,
        // Entered only by tapping an order, through Serve; no public call sets it.
        Eat,
        Payment,
        Story,
        Leave,
    };

    // Also moves the node under the play area's customer node.
    CustomerView(Node& node, PlayArea& playArea, ISeatObjectManager& seatObjects);

    Observable<>& onEntryEnd() { return m_OnEntryEnd; }
    Observable<>& onOrderClick() { return m_OnOrderClick; }
    Observable<>& onAddOrderClick() { return m_OnAddOrderClick; }
    Observable<>& onStory() { return m_OnStory; }
    Observable<>& onRequestRamen() { return m_OnRequestRamen; }
    Observable<Vec2>& onPayment() { return m_OnPayment; }
    Observable<>& onLeave() { return m_OnLeave; }
    Observable<int>& onEatClick() { return m_OnEatClick; }
    Observable<StoryNeedFoodData>& onHintClick() { return m_OnHintClick; }

    void SetNeedFood(const StoryNeedFoodData& needFoodData);
    // False hides the hint and lets the guest grow impatient even if they need a dish.
    void SetOpenHint(bool srcOpenHint);
    void OnFever(FeverState feverState);

    Task<> MoveSeatAsync(SeatIndexData seatData);
    // Starts the walk and returns at once; onEntryEnd tells when it is over.
    void MoveSeat(SeatIndexData seatData) { MoveSeatAsync(seatData).Forget(); }
    void Move(Vec2 start, Vec2 end, float time) { m_Figure.MoveAsync(start, end, time).Forget(); }
    // Throws std::out_of_range if the shop has no such seat.
    void Sit(SeatIndexData seat);
    void SetOrder(const FoodMasterData& foodData);
    void SetAddOrder(const FoodMasterData& foodData);
    void AddFood(const std::vector<FoodEatTimer>& orderFoodList, SeatIndexData seatData, bool isFavorite);
    void UpdateEatTimer(const std::vector<FoodEatTimer>& eatTimerList);
    void SetPaymentWait();
    // The flag picks both the mark shown and the event a tap raises.
    void SetStoryWait(bool isRequestRamen);
    void Leave(SeatIndexData seatData);
    // Ends the view for good, as it destroys the node, and turns standard exceptions into a log
    // entry.
    void Dispose();

    void Update() override;

private:
    void OnClick(const Engine::Pointer& pointer);
    void OnHintClick();
    // Takes the subject to raise, so that first and additional orders share the same steps.
    void Serve(Subject<>& served);
    Task<> Sweat();
    Task<> WalkOut(SeatIndexData seat);
    void StandUp();

    void Enter(State state);
    void ShowOrder(const FoodMasterData& food);
    // Called whenever the fever or the story changes, to set both marks afresh.
    void OnFeverStory();
    void ViewHint(std::string_view animation);
    // Compares the dish's id with the empty one; whether the hint may be seen is a further matter
    // for ViewHint.
    bool NeedsFood() const { return m_NeedFoodData.m_FoodId != FoodMasterData::emptyId; }
    void PlaceBubbles(const Node& point);

    ISeatObjectManager& m_SeatObjectManager;
    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    IParameter& m_Parameter = Service<Parameter>();

    CustomerFigure& m_Figure = GetNode().Add<CustomerFigure>();
    // Uses m_SeatObjectManager, which must therefore stay declared above it, as members are
    // initialised in order of declaration.
    CustomerMeal m_Meal{Part<Prototype>("m_FoodTemplate"), m_SeatObjectManager};
    EatBar& m_EatBar = Attach<EatBar>("m_EatBar");
    Animator& m_Bounce = Part<Animator>("m_CustomerImage");
    Node& m_TapArea = Part("TapArea");
    Node& m_Bubbles = Part("Bubbles");
    Node& m_Order = Part("m_Order");
    Image& m_FoodImage = Part<Image>("m_FoodImage");
    Label& m_OrderText = Part<Label>("m_OrderText");
    Node& m_Story = Part("m_Story");
    Node& m_RequestRamen = Part("m_RequestRamen");
    Node& m_Payment = Part("m_Payment");
    Node& m_Bad = Part("m_Bad");
    // The button and the animator below are two components of the same node, so hiding it hides
    // both.
    ButtonBase& m_HintParent = Part<ButtonBase>("m_HintParent");
    Image& m_HintFood = Part<Image>("m_HintFood");
    Animator& m_HintAnimator = Part<Animator>("m_HintParent");
    Prototype& m_SweatBase = Part<Prototype>("m_SweatBase");
    Node& m_SweatParent = Part("m_SweatParent");
    Particles& m_FavoriteParticle = Part<Particles>("m_FavoriteParticle");
    const bool m_HaveJacket = Setting().Flag("m_HaveJacket");

    State m_State = State::Empty;
    // Filled from Sit until StandUp, so it also tells whether there is a seat to give back.
    std::optional<SeatIndexData> m_Seat;
    StoryNeedFoodData m_NeedFoodData;
    // Seconds spent seated with nothing ordered; Update compares it with the limit.
    float m_SitWaitTime = 0;
    // True for any fever state other than Empty.
    bool m_IsFever = false;
    bool m_DoSweatEffect = false;
    bool m_IsRequesRamen = false;
    // Open unless told otherwise, so a needed dish shows from the walk in.
    bool m_OpenHint = true;

    Subject<> m_OnEntryEnd;
    Subject<> m_OnOrderClick;
    Subject<> m_OnAddOrderClick;
    Subject<> m_OnStory;
    Subject<> m_OnRequestRamen;
    Subject<Vec2> m_OnPayment;
    Subject<> m_OnLeave;
    Subject<int> m_OnEatClick;
    Subject<StoryNeedFoodData> m_OnHintClick;
};
}
