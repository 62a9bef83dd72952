/*
 * Plays the outcome of an attempt. The bowl is filled in beforehand through SetBaseRamen and
 * SetIngredientList while the player is still choosing, so Play only has to set up the verdict and
 * run the animations, sounds and message in order.
 */
#include "ramen/create/CreateRamenResultView.h"

#include "foundation/LoadUtility.h"
#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
namespace
{
// The silence in which a failure sinks in.
constexpr float s_StunnedSeconds = 1;
}

void CreateRamenResultView::SetBaseRamen(const std::string& imageName)
{
    LoadUtility::LoadBaseRamenImage(m_ResultBaseRamen, imageName);
}

void CreateRamenResultView::SetIngredientList(const std::vector<IngredientData>& ingredientList)
{
    for (std::size_t index = 0; index < m_ResultIngredientList.size(); ++index)
    {
        Image& image = *m_ResultIngredientList[index];
        // Hidden first, so that an empty slot does not go on showing an ingredient from an earlier
        // bowl.
        image.SetActive(false);
        if (index < ingredientList.size() && !ingredientList[index].IsEmpty())
            LoadUtility::LoadGuzaiIcon(image, ingredientList[index].m_Id);
    }
}

Task<> CreateRamenResultView::Play(bool isSuccess, std::string resultText, int addFoodId)
{
    using namespace SoundNameKeys;

    SetActive(true);
    ShowVerdict(isSuccess, addFoodId);
    m_ResultText.SetText(std::move(resultText));
    m_ResultParticle.Play();
    m_ResultAnimation.Play(isSuccess ? "RamenCorrect" : "RamenIncorrect");
    m_AudioPlayer.Sound(isSuccess ? seCorrect : seIncorrect);
    m_AudioPlayer.Sound(isSuccess ? seRamenDevelopmentSuccess : seRamenDevelopmentFailedExplosion);

    // The loop below must wait for this animation, since both run on the same animator and the
    // loop would cut the message short.
    co_await Pendral::AnimationUtility::AnimationAsync(m_ResultMessageAnimator, "MessageResult");
    if (!isSuccess)
    {
        co_await Delay(s_StunnedSeconds);
        m_AudioPlayer.Sound(seRamenDevelopmentFailed);
    }
    m_ResultMessageAnimator.Play("MessageLoop");
}

void CreateRamenResultView::ShowVerdict(bool isSuccess, int addFoodId)
{
    for (Node* part : m_CorrectObject)
        part->SetActive(isSuccess);
    for (Node* part : m_InCorrectObject)
        part->SetActive(!isSuccess);
    // Only a failure can be closed from here. After a success the positive button is the one that
    // leads on.
    m_CloseButton.SetActive(!isSuccess);
    m_PositiveButtonText.Bind("UI", isSuccess ? "STR_CREATE_RAMEN_SUCCESS_COOK" : "STR_CREATE_RAMEN_FAILED_RETRY");
    // On a failure the id names no dish, so nothing is loaded for it.
    if (isSuccess)
        LoadUtility::LoadRamenImage(m_ResultImage, addFoodId);
    LoadUtility::LoadCustomerFacialImage(m_ResultGranmaImage, StoryEntity::mainStoryId,
                                         isSuccess ? TalkData::Face::Smile : TalkData::Face::Surprise);
}
}
