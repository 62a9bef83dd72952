/*
 * Works the screens by the names of their nodes, one errand from start to end per call. Errands in
 * the shop open a dialog, pick something in it and leave by TapToLeave, which returns only when
 * another dialog, or none, is on top, so the next step can count on its screen. The pauses stand
 * for reading and thinking and make up much of the play time. An errand may give up quietly at its
 * start, but once it is under way a screen that fails to come throws.
 */
#include "drive/bot/Errands.h"

#include "app/GameLifetimeScope.h"
#include "drive/bot/Plan.h"

namespace Drive::Errands
{
using namespace Kettlemoor;

namespace
{
// In seconds.
constexpr float s_Glance = 1;
constexpr float s_ReadingALine = 4;
constexpr float s_ReadingAPage = 8;
constexpr float s_Puzzling = 20;
// How long to wait for the button that closes the ending, which plays through first.
constexpr float s_LongestEnding = 600;

// False means the button was out of reach and nothing was touched, so the caller can return and
// leave the choice to the next turn. After the tap the dialog has to come, or the wait throws.
bool Open(Hands& hands, std::string_view button, ModalIndex dialog)
{
    if (!hands.TryTap(button))
        return false;
    hands.Await(dialog);
    return true;
}

void PickFromBook(Hands& hands, const Sight::Food& food)
{
    const std::string row = fmt::format("RecipeView/{}/m_MakeButton", food.m_Name);
    // A row that is not shown may be under another food type or just too far down the list.
    // Choosing the type covers the first case and scrolling the second.
    if (!hands.IsShown(row))
        hands.Tap(fmt::format("RecipeView/m_FoodToggleGroup/{}", ToString(food.m_FoodType)));
    hands.ScrollTo(row, "RecipeView/m_ScrollRect");
    hands.TapToLeave(row);
}

void PickFromList(Hands& hands, std::string_view view, std::string_view row)
{
    const std::string name = fmt::format("{}/{}", view, row);
    hands.ScrollTo(name, fmt::format("{}/m_ScrollRect", view));
    hands.TapToLeave(name);
}

// Taps whatever the spotlight lets through.
void FollowTutorial(Hands& hands)
{
    hands.Pause(s_ReadingALine);
    // One tap per call, on the first target that takes it. If none does, the next turn tries
    // again.
    for (const char* target : {"TutorialView/m_NextButton", "Guest1", "Dishes1", "Sink"})
        if (hands.TryTap(target))
            return;
}

// A line is typed no faster than frames come, so one tap brings it out whole, and the next moves on.
void ReadStory(Hands& hands)
{
    // Here isWhole tells whether the coming tap brings the line out whole. Only that tap is
    // followed by the reading pause, so a line costs two taps but 4 seconds of reading once.
    for (bool isWhole = true; !hands.IsShown("StoryView/m_CloseButton"); isWhole = !isWhole)
    {
        hands.Tap("StoryView/m_NextButton");
        if (isWhole)
            hands.Pause(s_ReadingALine);
    }
    hands.TapToLeave("StoryView/m_CloseButton");
}

void ReadRamenHelp(Hands& hands)
{
    // The pause comes before the first check and after each tap, so the last page gets its 8
    // seconds too: three pages take 24.
    for (hands.Pause(s_ReadingAPage); hands.IsShown("RamenHelpView/m_NextButton"); hands.Pause(s_ReadingAPage))
        hands.Tap("RamenHelpView/m_NextButton");
    hands.TapToLeave("RamenHelpView/m_PageCloseButton");
}

void AcceptRequest(Hands& hands)
{
    hands.Pause(s_ReadingAPage);
    // A plain tap, because the receipt stays on top until its close button is tapped.
    hands.Tap("RequestRamenReceiptView/m_ReceiptButton");
    hands.Pause(s_ReadingALine);
    hands.TapToLeave("RequestRamenReceiptView/m_CloseButton");
}

void TakeOrder(Hands& hands, const Sight& sight)
{
    const DeliveryViewData order = sight.shop.deliveryModalRepository.viewData.value();
    hands.Pause(s_ReadingALine);
    // An order that cannot be met is turned down before any puzzling, which would only cost 20
    // seconds.
    if (!order.m_EnableSuccess)
        return hands.TapToLeave("DeliveryModalView/m_CancelButton");

    hands.Pause(s_Puzzling);
    const AnswerSlots answer(*FindById(sight.master.m_DeliveryAnswerDataList, order.m_DeliveryData.m_Id));
    // Each food is a round trip: the cook button leads to the book and picking a row leads back,
    // so the order is on top again for the next food.
    for (const int foodId : answer.Representatives())
    {
        hands.TapToLeave("DeliveryModalView/m_CookButton");
        PickFromBook(hands, sight.FoodOf(foodId));
    }
    hands.TapToLeave("DeliveryModalView/m_EnterButton");
}

void HearVerdict(Hands& hands)
{
    hands.Tap("DeliveryResultWaitView/m_EnterButton");
    hands.Pause(s_ReadingALine);
    hands.Tap("DeliveryResultView/m_DeliveryButton");
    const char* const close = "DeliveryResultView/m_CloseButton";
    // Shown is asked first because IsUsable throws for a name that is not there.
    hands.Await("the verdict", [&] { return hands.IsShown(close) && hands.IsUsable(close); });
    hands.Pause(s_ReadingALine);
    hands.TapToLeave(close);
}

void SitDownAtWorkbench(Hands& hands, const Sight::Request& request)
{
    PickFromList(hands, "RequestRamenView", fmt::format("Request{}", request.m_Id));
    hands.Pause(s_Puzzling);
    // The help may open over the workbench. It has to be read before the workbench can be touched.
    if (hands.Dialog() == ModalIndex::RamenHelp)
        ReadRamenHelp(hands);
}

void BuyHint(Hands& hands)
{
    hands.TapToLeave("CreateRamenView/m_HintButton");
    hands.Tap("RamenHintView/m_OpenHintButton");
    hands.Pause(s_ReadingALine);
    // Buying leaves the hint open, so it is closed here and the workbench is on top again.
    hands.GoBack();
}

void AddIngredient(Hands& hands, int ingredientId)
{
    hands.TapToLeave("CreateRamenView/m_CookButton");
    const std::string wrapping = fmt::format("IngredientView/Ingredient{}/m_OpenButton", ingredientId);
    // An ingredient that still shows its open button is unwrapped before it is selected. The list
    // stays open for that, hence the plain tap.
    if (hands.IsShown(wrapping))
    {
        hands.ScrollTo(wrapping, "IngredientView/m_ScrollRect");
        hands.Tap(wrapping);
    }
    PickFromList(hands, "IngredientView", fmt::format("Ingredient{}/m_SelectButton", ingredientId));
}

// Starts at the workbench with the base and adds the ingredients one by one. The last tap leaves
// the workbench, so Develop has to sit down again before it can do more.
void TryBowl(Hands& hands, int baseId, const std::vector<int>& ingredientIds)
{
    hands.TapToLeave("CreateRamenView/m_SelectBaseRamen");
    PickFromList(hands, "BaseRamenRecipeView", fmt::format("Base{}/m_SelectButton", baseId));
    for (const int ingredientId : ingredientIds)
        AddIngredient(hands, ingredientId);
    hands.Tap("CreateRamenView/m_CreateButton");
    hands.Pause(s_ReadingAPage);
    hands.TapToLeave("CreateRamenView/m_PositiveButton");
}
}

void Cook(Hands& hands, const Sight& sight, const Sight::Food& food)
{
    // A food with a slot in the stock opens its detail straight from the shop. Otherwise the way
    // there is through the book, and both ways meet at the detail's enter button.
    if (const std::optional<int> slot = sight.StockSlotOf(food.m_Id))
    {
        if (!Open(hands, fmt::format("FoodStockListView/Slot{}/Stock", *slot), ModalIndex::RecipeDetail))
            return;
    }
    else
    {
        if (!Open(hands, "m_RecipeButton", ModalIndex::Recipe))
            return;
        // A complete book has something to say first.
        hands.Pause(s_Glance);
        // Whatever came up instead of the book is left open for AttendToDialog, and the food is
        // chosen anew on a later turn.
        if (hands.IsDialogComing() || hands.Dialog() != ModalIndex::Recipe)
            return;
        PickFromBook(hands, food);
    }

    // The fever that was to pay for it may be over by now.
    if (hands.IsUsable("RecipeDetailView/m_EnterButton"))
        hands.TapToLeave("RecipeDetailView/m_EnterButton");
}

void Buy(Hands& hands, const FacilityData& facility)
{
    const std::string button = fmt::format("Facility{}/m_BuyButton", facility.m_Id);
    if (!Open(hands, "m_FacilityButton", ModalIndex::Facility))
        return;
    hands.Pause(s_ReadingAPage);
    PickFromList(hands, "FacilityListView", button);
}

void Develop(Hands& hands, const Sight& sight, const Sight::Request& request)
{
    if (!Open(hands, "m_MakeoverButton", ModalIndex::RequestRamen))
        return;
    const CreateRamenData& answer = sight.AnswerTo(request);
    SitDownAtWorkbench(hands, request);
    // With a first guess there are two bowls and a hint between them. Without one, the right bowl
    // is made at once and no hint is bought.
    if (const std::optional<std::vector<int>> guess = Plan::FirstGuess(sight, request))
    {
        // The guess goes on the right base, so only its ingredients can be wrong.
        TryBowl(hands, answer.m_BaseRamenId, *guess);
        SitDownAtWorkbench(hands, request);
        BuyHint(hands);
    }
    TryBowl(hands, answer.m_BaseRamenId, answer.m_IngredientList);
    // Closing the result screen does not tell whether the bowl was right, so the request's own
    // state is asked. Going on regardless could make the same bowl turn after turn.
    if (!sight.StateOf(request).m_IsCreated)
        throw std::runtime_error(fmt::format("the answer to request {} was not accepted", request.m_Id));
}

void AttendToDialog(Hands& hands, const Sight& sight)
{
    // Has to precede the switch, as the tutorial also needs taps when no dialog is open.
    if (sight.shop.tutorialChecker.isTutorial)
        return FollowTutorial(hands);

    switch (hands.Dialog())
    {
    // Needs no touch outside the tutorial, only time.
    case ModalIndex::Tutorial:
        return hands.Pause(s_Glance);
    case ModalIndex::Story:
        return ReadStory(hands);
    case ModalIndex::RequestRamenReceipt:
        return AcceptRequest(hands);
    case ModalIndex::RamenHelp:
        return ReadRamenHelp(hands);
    case ModalIndex::Delivery:
        return TakeOrder(hands, sight);
    case ModalIndex::DeliveryResult:
        return HearVerdict(hands);
    case ModalIndex::Reward:
        return hands.TapToLeave("RewardView/m_YesButton");
    case ModalIndex::ReviewModal:
        return hands.TapToLeave("m_PostponeButton");
    case ModalIndex::Error:
        throw std::runtime_error("the game shows an error");
    // Also clears away a screen that an errand left behind, such as a book in which it gave up.
    default:
        return hands.GoBack();
    }
}

void EnterShop(Hands& hands)
{
    hands.Await("the title", [&] { return hands.IsShown("TitleView"); });
    hands.Pause(s_ReadingALine);
    // The request for a review can lie over the title and would keep the start button from being
    // tapped.
    if (hands.Dialog() == ModalIndex::ReviewModal)
        hands.TapToLeave("m_PostponeButton");
    hands.Tap("TitleView/m_StartButton");
    hands.Await("the shop", [&] { return hands.IsShown("GameView"); });
}

void WatchEnding(Hands& hands)
{
    // A plain tap, since what follows is the title and not another dialog. It is the title that is
    // waited for.
    hands.Tap("EndingView/m_CloseButton", s_LongestEnding);
    hands.Await("the title", [&] { return hands.IsShown("TitleView"); });
}
}
