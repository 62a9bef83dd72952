#pragma once

#include "engine/animation/Particles.h"
#include "foundation/ViewKit.h"
#include "foundation/data/RamenData.h"
#include "framework/audio/IAudioPlayer.h"

namespace Kettlemoor
{
// The lid goes on and comes off again, one way or the other, and the cook has his say. While it is shown it takes every
// tap, which is all that keeps an attempt from being paid for twice.
class CreateRamenResultView : public Component
{
public:
    using Component::Component;

    Observable<>& onPositive() { return m_PositiveButton.onClickObserve(); }
    Observable<>& onClose() { return m_CloseButton.onClickObserve(); }

    void SetBaseRamen(const std::string& imageName);
    void SetIngredientList(const std::vector<IngredientData>& ingredientList);
    Task<> Play(bool isSuccess, std::string resultText, int addFoodId);

private:
    void ShowVerdict(bool isSuccess, int addFoodId);

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    Animator& m_ResultAnimation = Part<Animator>("m_ResultAnimation");
    Animator& m_ResultMessageAnimator = Part<Animator>("m_ResultMessageAnimator");
    Particles& m_ResultParticle = Part<Particles>("m_ResultParticle");
    Image& m_ResultBaseRamen = Part<Image>("m_ResultBaseRamen");
    std::vector<Image*> m_ResultIngredientList = Parts<Image>("m_ResultIngredient");
    Image& m_ResultImage = Part<Image>("m_ResultImage");
    Image& m_ResultGranmaImage = Part<Image>("m_ResultGranmaImage");
    Label& m_ResultText = Part<Label>("m_ResultText");
    ButtonBase& m_PositiveButton = Part<ButtonBase>("m_PositiveButton");
    Label& m_PositiveButtonText = Part<Label>("m_PositiveButtonText");
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    std::vector<Node*> m_CorrectObject = Parts("m_CorrectObject");
    std::vector<Node*> m_InCorrectObject = Parts("m_InCorrectObject");
};
}
