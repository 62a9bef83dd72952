/*
 * Fills and plays the two pages of a delivery's result. Set must come before Open, since it stores
 * the data that the later animations read. Open shows the order page; the first Proceed swaps it
 * for the result page, which marks the enabled slots in turn and then lets the player close.
 * m_Awaiting carries this through: it names the one step a tap may trigger, and is Nothing while
 * anything moves.
 */
#include "delivery/result/DeliveryResultView.h"

#include "delivery/AnswerSlots.h"
#include "engine/animation/Particles.h"
#include "foundation/LoadUtility.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
using Pendral::AnimationUtility::AnimationAsync;

namespace
{
// As the texts' keys and the stamps spell it.
std::string_view NameOf(DeliveryGrade grade)
{
    if (grade == DeliveryGrade::Perfect)
        return "PERFECT";
    return grade == DeliveryGrade::Good ? "GOOD" : "BAD";
}
}

DeliveryResultView::DeliveryResultView(Node& node) : ModalViewBase(node)
{
    // Both buttons do the same, as m_Awaiting and not the button decides what a tap means.
    for (ButtonBase* button : {&m_DeliveryButton, &m_CloseButton})
        button->onClickObserve().Subscribe(*this, [this] { Proceed(); });
}

void DeliveryResultView::Set(DeliveryResultViewData viewData, const std::string& customerName)
{
    m_ViewData = std::move(viewData);
    // Refers to the stored copy, as the parameter has just been moved from.
    const DeliveryData& order = m_ViewData.m_DeliveryData;
    LoadUtility::LoadCustomerImage(m_CustomerIcon, order.m_CustomerId);
    m_ReturnOfTheGrandmaText.SetText(Format(m_LocalizeController.GetEntry("UI", "STR_DELIVERY_RETURN_TEXT"),
                                            m_LocalizeController.GetEntry("UI", order.m_DeliveryPlace)));
    m_CustomerNameText.Bind("CharName", customerName);
    m_DeliveryInfoText.Bind("Delivery", order.m_OrderText);
    SetDishes();
    SetReactions();
}

Task<> DeliveryResultView::Open()
{
    m_CloseButton.SetInteractable(false);
    m_DeliveryInformation.SetActive(true);
    m_Result.SetActive(false);
    Task<> opening = ModalViewBase::Open();
    co_await WhenAll(std::move(opening), AnimationAsync(m_DeliveryInformation, "MoveIn"));
    // Set only once the page has moved in, so taps during the opening do nothing.
    m_Awaiting = Awaiting::PageTurn;
}

Task<> DeliveryResultView::Close()
{
    m_Awaiting = Awaiting::Nothing;
    // Left running, the marking could set m_Awaiting to Close again while the page moves out.
    m_Grading.StopActivities();
    co_await AnimationAsync(m_Result, "MoveOut");
    co_await ModalViewBase::Close();
}

void DeliveryResultView::Proceed()
{
    // Taking the value also clears it, so a double tap turns the page once or publishes onClose
    // once.
    const Awaiting awaited = std::exchange(m_Awaiting, Awaiting::Nothing);
    if (awaited == Awaiting::PageTurn)
        MoveResult().Forget(m_Grading);
    else if (awaited == Awaiting::Close)
        m_OnClose.Publish();
}

void DeliveryResultView::SetDishes()
{
    // A save from before an order was changed may hold fewer dishes than it has slots.
    m_ViewData.m_FoodIdList.resize(m_PlaceList.size(), FoodMasterData::emptyId);
    // Both lists end up as long as the box has places, so the loop below can index them; surplus
    // entries are cut off.
    m_ViewData.m_ResultList.resize(m_PlaceList.size());
    for (int index = 0; index < std::ssize(m_PlaceList); ++index)
    {
        const int foodId = m_ViewData.m_FoodIdList[index];
        // The place depends on the count and the dish on its id, so an enabled slot without food
        // shows as an empty place.
        m_PlaceList[index]->SetActive(index < m_ViewData.m_EnableCount);
        m_CookFoodNameList[index]->SetActive(foodId != FoodMasterData::emptyId);
        m_CookFoodList[index]->SetActive(foodId != FoodMasterData::emptyId);
        if (foodId == FoodMasterData::emptyId)
            continue;
        LoadUtility::LoadFoodIcon(*m_CookFoodList[index], foodId);
        m_CookFoodNameList[index]->Bind("Food", Format("STR_FOOD_{0}", foodId));
    }
}

void DeliveryResultView::SetReactions()
{
    // Runs after SetDishes, so the grade is taken from lists already brought to length.
    const DeliveryGrade grade = GradeOf(m_ViewData);
    for (Node* image : m_CharacterCorrectImageList)
        image->SetActive(grade == DeliveryGrade::Perfect);
    // Good shares these pictures with Bad; only the stamp and the texts tell the two apart.
    for (Node* image : m_CharacterIncorrectImageList)
        image->SetActive(grade != DeliveryGrade::Perfect);
    m_Stamp.ShowOnly(NameOf(grade));
    m_MessageText1.Bind("UI", Format("STR_DELIVERY_RESULT_GRANDMA_{0}", NameOf(grade)));
    m_MessageText2.Bind("UI", Format("STR_DELIVERY_RESULT_CHEF_{0}", NameOf(grade)));
}

Task<> DeliveryResultView::MoveResult()
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    co_await AnimationAsync(m_DeliveryInformation, "MoveOut");
    m_DeliveryInformation.SetActive(false);
    m_Result.SetActive(true);
    co_await AnimationAsync(m_Result, "MoveIn");
    co_await ResultAnimationAsync().OwnedBy(m_Grading);
}

Task<> DeliveryResultView::ResultAnimationAsync()
{
    bool isAnyIncorrect = false;
    for (int index = 0; index < m_ViewData.m_EnableCount; ++index)
    {
        const bool isCorrect = m_ViewData.m_ResultList[index];
        // One wrong dish is enough to lose the confetti and get the failure sound. With no enabled
        // slot the loop is skipped and it counts as a success.
        isAnyIncorrect |= !isCorrect;
        m_AudioPlayer.Sound(isCorrect ? SoundNameKeys::seCorrect : SoundNameKeys::seIncorrect);
        co_await AnimationAsync(*m_ResultAnimationList[index], isCorrect ? "Correct" : "Incorrect");
    }
    if (!isAnyIncorrect)
    {
        m_ConfettiParticle.Play();
        co_await Delay(0.5f);
    }
    co_await AnimationAsync(m_ResultGrandpaAnimator, "DemaeResoultGrandpa00");
    // Not awaited, unlike the animation before it, so the close button works as soon as she
    // starts.
    m_ResultGrandmaAnimator.Play("DemaeResultGrandma00");
    m_AudioPlayer.Sound(isAnyIncorrect ? SoundNameKeys::seTakeoutFailed : SoundNameKeys::seTakeoutSuccess);
    m_CloseButton.SetInteractable(true);
    m_Awaiting = Awaiting::Close;
}
}
