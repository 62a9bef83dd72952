/*
 * Leads the tutorial from step to step. Shop events and the panels' buttons both end up in Next,
 * which is given the step that has ended, shows the panel after it and then starts whatever the
 * ended step calls for. m_NextStep remembers the current panel, so that Begin can reopen the
 * dialog there.
 */
#include "story/tutorial/Tutorial.h"

#include "foundation/contracts/Customers.h"
#include "foundation/contracts/Game.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/data/ScreenIndex.h"
#include "framework/services/ILogger.h"

namespace Kettlemoor
{
// Stays subscribed, and Next does not compare the step with the one on show, so each repeat of the
// event shows the following panel again.
template <class T>
void Tutorial::EndOn(Observable<T>& event, TutorialStep step)
{
    event.Subscribe(*this, [this, step] { Next(step); });
}

template <class T>
void Tutorial::EndOnFirst(Observable<T>& event, TutorialStep step, Owner& subscription)
{
    event.Subscribe(subscription, [this, step, &subscription] {
        // Unsubscribes before going on. The tutorial cooks twice, and a second onCookEnd would
        // otherwise bring the FoodStock panel back.
        subscription.StopActivities();
        Next(step);
    });
}

Tutorial::Tutorial(DialogContext& context, TutorialChecker& checker, const TutorialShop& shop, ILogger& logger)
    : Dialog(context, ModalIndex::Tutorial, "TutorialView", ViewLife::Kept, SceneAnchorIndex::TutorialArea),
      m_Checker(checker), m_Shop(shop), m_Logger(logger)
{
    EndOn(shop.gameManager.onCustomerSit(), TutorialStep::CustomerEntryWait);
    EndOn(shop.recipe.onOpen(), TutorialStep::RecipeListWait);
    EndOnFirst(shop.foodManager.onCookEnd(), TutorialStep::CookWait, m_CookEndDisposable);
    EndOn(shop.foodEventHandler.onRemove(), TutorialStep::Order);
    EndOn(shop.gameManager.onCustomerEatEnd(), TutorialStep::Eat);
    EndOn(shop.gameManager.onCustomerPayment(), TutorialStep::Payment);
    EndOn(shop.dishWash.onAddDish(), TutorialStep::Dish);
    EndOn(shop.dishWash.onWash(), TutorialStep::Wash);
    EndOn(shop.dishWash.onWashEnd(), TutorialStep::WashWait);
}

// Its panels lie over every dialog, and would keep the player from reading an error or dismissing it.
void Tutorial::Tick(float)
{
    // Acts only when the state changes, not on every frame.
    if (TutorialView* const view = m_Presenter.view(); view && m_IsAside != IsInterrupted())
    {
        m_IsAside = !m_IsAside;
        view->SetActive(!m_IsAside);
    }
}

void Tutorial::Next(TutorialStep step)
{
    using enum TutorialStep;
    // The subscriptions outlive the tutorial, so shop events still arrive here after it has ended.
    if (!m_Checker.isTutorial)
        return;
    m_Logger.Log("Tutorial Next : {}", ToString(step));
    if (step < Story || step > EndInfo)
        return;

    if (step == EndInfo)
    {
        m_Checker.isTutorial = false;
        return m_Changer.Change(Pendral::ModalDefine::emptyIndex);
    }
    // CookAgain shows the next panel itself, once the dialog is back on top.
    if (step == FoodLevel)
        return CookAgain().Forget();

    // The panel comes first: what the step sets going may end the next step at once.
    Show(static_cast<TutorialStep>(static_cast<int>(step) + 1));
    // Ending Cook, for example, shows RecipeListWait and then pushes the recipe list, whose onOpen
    // ends RecipeListWait in turn.
    switch (step)
    {
    case Info:
        return m_Shop.gameManager.AddCustomerTutorial();
    case Cook:
        return m_Changer.Push(ModalIndex::Recipe);
    case RecipeList:
        return OpenFoodDetail(RecipeDetailWait);
    case RecipeDetail:
        return CookAndReopen();
    case FoodStock:
        return m_Shop.gameManager.SelectFoodTutorial();
    case CookFoodStock:
        return OpenFoodDetail(FoodLevelWait);
    default:
        return;
    }
}

void Tutorial::Connect(TutorialView& view)
{
    view.onNext().Subscribe(*this, [this](TutorialStep step) { NextWhenUndisturbed(step).Forget(); });
}

bool Tutorial::IsInterrupted() const
{
    // An error counts from the moment it is reserved, before it is active.
    return m_Changer.activeIndex() == ModalIndex::Error || m_Changer.reserveIndex() == ModalIndex::Error;
}

// A step that asks for a dialog would be ignored while the error opens, and would bury it once it has.
Task<> Tutorial::NextWhenUndisturbed(TutorialStep step)
{
    while (IsInterrupted())
        co_await NextFrame();
    Next(step);
}

void Tutorial::Show(TutorialStep step)
{
    // Noted even without a view, since Begin opens whatever step is stored here.
    m_NextStep = step;
    if (TutorialView* const view = m_Presenter.view())
        view->View(step);
}

const FoodMasterData& Tutorial::Food() const
{
    if (const FoodMasterData* const food = m_Shop.foods.Get(foodId))
        return *food;
    throw std::logic_error("the tutorial's food is missing");
}

void Tutorial::OpenFoodDetail(TutorialStep waitStep)
{
    // Subscribed before the push, so that the opening cannot be missed. The detail is opened
    // twice, and each time ends a different wait.
    EndOnFirst(m_Shop.recipeDetail.onOpen(), waitStep, m_RecipeDetailDisposable);
    m_Shop.recipeManager.SetNewFlag(Food());
    m_Shop.recipeDetailRepository.Set(Food(), true);
    m_Changer.Push(ModalIndex::RecipeDetail);
}

// Changing to itself closes the kitchen's dialogs.
void Tutorial::CookAndReopen()
{
    m_Shop.foodEventHandler.Cook(Food());
    m_Changer.Change(ModalIndex::Tutorial);
}

Task<> Tutorial::CookAgain()
{
    // Set before the change, because reopening goes through Begin, which reads it.
    m_NextStep = TutorialStep::Dish;
    CookAndReopen();
    co_await WaitUntil([this] { return IsOnTop(); });
    // Not simply Dish: an event during the wait may have moved the tutorial on.
    Show(m_NextStep);
    m_Logger.Log("Tutorial Dish View");
}
}
