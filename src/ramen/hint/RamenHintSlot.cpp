/*
 * Shows one hint slot, covered or open. Reset has to come before SetBase or SetIngredient, since
 * it drops the picture and empties the name that they fill in. Both may be called on a covered
 * slot, so that Reveal has nothing left to load and just lifts the cover.
 */
#include "ramen/hint/RamenHintSlot.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
void RamenHintSlot::Reset(int price, bool isOpen)
{
    LoadUtility::ReleaseIcon(m_HintImage);
    m_HintName.SetText({});
    m_NeedHintPoint.SetText(std::to_string(price));
    ShowOpen(isOpen);
}

void RamenHintSlot::SetBase(const std::string& imageName, const std::string& nameKey)
{
    LoadUtility::LoadBaseRamenImage(m_HintImage, imageName);
    m_HintName.Bind("Food", nameKey);
}

void RamenHintSlot::SetIngredient(int ingredientId, const std::string& nameKey)
{
    LoadUtility::LoadGuzaiIcon(m_HintImage, ingredientId);
    m_HintName.Bind("Guzai", nameKey);
}

void RamenHintSlot::Reveal()
{
    ShowOpen(true);
    GetNode().As<Animator>().Play("Reveal");
}

void RamenHintSlot::ShowOpen(bool isOpen)
{
    // The picture stays active under the cover and changes only its colour, while the name trades
    // places with the secret text, the cover and the button.
    m_HintImage.color = isOpen ? m_DefaultImageColor : m_DisableImageColor;
    m_HintName.SetActive(isOpen);
    m_SecretNameText.SetActive(!isOpen);
    m_Cover.SetActive(!isOpen);
    m_OpenHintButton.SetActive(!isOpen);
}
}
