/*
 * Keeps what the customer cycle needs between events: the services, the time of the last departure
 * and the guests held back by a story. Other code sees IGameManager, with three observables and
 * the tutorial's steps, while the owner of the concrete class calls Tick regularly. The private
 * methods are mostly handlers for the subscriptions made in the constructor, so a new event needs
 * both a handler here and a subscription there.
 */
#pragma once

#include "foundation/contracts/Game.h"
#include "foundation/data/CustomerData.h"
#include "foundation/data/Parameter.h"

namespace Kettlemoor
{
class ICustomerFoodSelector;
class ICustomerManager;
class ICustomerSelector;
class ICustomerSpanController;
class IDeliveryChecker;
class IFoodEventHandler;
class ILoadChecker;
class ILocalizeController;
class ILocalPushNotification;
class IRecipeManager;
class IRequestRamenManager;
class IRewardChecker;
class ISeatManager;
class IStoryRepository;
class IStoryTrigger;
class PlayerDataController;
struct HintRepository;
struct RamenHelpChecker;
struct TutorialChecker;

// Runs the customer cycle: lets guests in, passes what they do on to the kitchen, the seats, the stories and the
// purse, and seats those who came while the player was away.
class GameManager : public IGameManager, public Owner
{
public:
    // A bundle of references. The manager copies the bundle but not the services, which must
    // therefore outlive it.
    struct Shop
    {
        PlayerDataController& player;
        ICustomerManager& customers;
        ISeatManager& seats;
        ICustomerSelector& customerSelector;
        ICustomerFoodSelector& foodSelector;
        ICustomerSpanController& customerSpan;
        IRecipeManager& recipes;
        IFoodEventHandler& foodEvents;
        IRequestRamenManager& requests;
        RamenHelpChecker& ramenHelp;
        IStoryTrigger& storyTrigger;
        IStoryRepository& storyRepository;
        const TutorialChecker& tutorial;
        IGameInformationController& information;
        HintRepository& hintRepository;
        IRewardChecker& reward;
        IDeliveryChecker& delivery;
        ILocalPushNotification& notification;
        IModalStateChanger& modalChanger;
        const ILoadChecker& loadChecker;
        IAudioPlayer& audio;
        ILocalizeController& localize;
    };

    GameManager(const Shop& shop, IApplicationBackgroundObserver& background, IParameter& parameter,
                const IClock& clock, Random& random);

    // Handed out as Observable, so that listeners subscribe while publishing stays with the
    // manager.
    Observable<>& onCustomerSit() override { return m_OnCustomerSit; }
    Observable<>& onCustomerEatEnd() override { return m_OnCustomerEatEnd; }
    Observable<>& onCustomerPayment() override { return m_OnCustomerPayment; }

    void AddCustomerTutorial() override;
    void SelectFoodTutorial() override;

    // Does nothing until loading has ended, nor during the tutorial.
    void Tick();
    void Load(DateTime saveTime);

private:
    // Decides whether a new guest goes to the customer manager through Add or AddBackground.
    enum class Arrival
    {
        WalksIn,
        FoundSeated,
    };

    void FollowCustomers();
    void AnnounceNews();

    std::string CreateGuid();
    // False when there is no seat, or nobody who could come.
    bool AddCustomer(Arrival arrival);

    // Empty when no dish could be reserved.
    std::optional<FoodMasterData> TakeOrder(const OrderData& order);
    void Serve(const FoodMasterData& food);
    void ShowHint(const StoryNeedFoodData& needFood);
    void LeaveDishes(const std::string& guid);
    void TakePayment(const CustomerPaymentResultData& payment);
    void HearStory(const CustomerTalkData& talk);
    void HearRequest(const CustomerTalkData& talk);
    // Takes the list by reference because it also empties it.
    void SeeOff(std::vector<std::string>& guidList);

    void GoAway();
    void ComeBack();
    void CatchUp(DateTime since);

    Shop m_Shop;
    const IClock& m_Clock;
    Random& m_Random;
    // Minutes per guest while away, read once at construction. 0 turns catching up off.
    int m_BackgroundAddCustomerSpanMinutes;
    // Written by GoAway and read by ComeBack; it means nothing before the first departure.
    DateTime m_BackgroundMoveTime;
    // The guests who leave when the story ends, and when the request's receipt closes.
    std::vector<std::string> m_Storytellers;
    std::vector<std::string> m_Requesters;
    Subject<> m_OnCustomerSit;
    Subject<> m_OnCustomerEatEnd;
    // Published at the start of a payment, before satisfaction and coins are dealt with.
    Subject<> m_OnCustomerPayment;
};
}
