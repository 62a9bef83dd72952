#pragma once

#include "foundation/ViewKit.h"

namespace Kettlemoor
{
// One piece of the answer, under a cover until it is bought.
class RamenHintSlot : public Component
{
public:
    using Component::Component;

    Observable<>& onOpen() { return m_OpenHintButton.onClickObserve(); }

    // Leaves it without a picture or a name.
    void Reset(int price, bool isOpen);
    void SetBase(const std::string& imageName, const std::string& nameKey);
    void SetIngredient(int ingredientId, const std::string& nameKey);
    void Reveal();

private:
    void ShowOpen(bool isOpen);

    Image& m_HintImage = Part<Image>("m_HintImage");
    Label& m_HintName = Part<Label>("m_HintName");
    Node& m_SecretNameText = Part("m_SecretNameText");
    Node& m_Cover = Part("m_Cover");
    Label& m_NeedHintPoint = Part<Label>("m_NeedHintPoint");
    ButtonBase& m_OpenHintButton = Part<ButtonBase>("m_OpenHintButton");
    Engine::Color m_DefaultImageColor = Setting().Colour("m_DefaultImageColor");
    Engine::Color m_DisableImageColor = Setting().Colour("m_DisableImageColor");
};
}
