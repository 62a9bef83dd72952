/*
 * Fills a row from one facility's data and decides whether it can be bought. The buy button
 * publishes the row's own copy of that data. Lock has no counterpart that undoes it, so a row
 * serves one facility.
 */
#include "kitchen/facilities/FacilityListContent.h"

#include "foundation/LoadUtility.h"
#include "foundation/data/FindById.h"

#include <stdexcept>

namespace Kettlemoor
{
FacilityListContent::FacilityListContent(Node& node) : Component(node)
{
    m_BuyButton.onClickObserve().Subscribe(*this, [this] { m_OnBuy.Publish(m_Data); });
}

void FacilityListContent::Init(const FacilityData& data, const std::vector<FacilityData>& dataList, int haveCoin,
                               int currentLv, int maxLv)
{
    m_Data = data;
    GetNode().SetName(Format("Facility{0}", data.m_Id));
    LoadUtility::LoadFacilityIcon(m_Image, data.m_ListImageName);
    m_NameText.Bind("Facility", data.m_Name);
    m_ExplainText.Bind("Facility", data.m_Explain);
    m_PriceText.SetText(std::to_string(data.m_CoinAmount));
    m_LevelFrame.SetActive(maxLv != 0);
    m_LvText.SetText(currentLv == maxLv ? "Lv Max" : Format("Lv: {0}/{1}", currentLv, maxLv));
    m_EnableImage.SetActive(data.m_Enable);
    m_BuyButton.SetInteractable(!data.m_Enable && haveCoin >= data.m_CoinAmount);

    // An id of 0 means no prerequisite; the open and lock images then stay as they were.
    if (data.m_NeedId == 0)
        return;
    const FacilityData* const need = FindById(dataList, data.m_NeedId);
    // An unknown prerequisite is an error in the data, so it stops here instead of leaving the row
    // on offer.
    if (!need)
        throw std::invalid_argument(Format("facility {0} needs {1}, which does not exist", data.m_Id, data.m_NeedId));
    m_OpenImage.SetActive(need->m_Enable);
    if (!need->m_Enable)
        Lock();
}

void FacilityListContent::Lock()
{
    m_LockImage.SetActive(true);
    m_RequirementText.SetActive(true);
    m_BuyButton.SetActive(false);
    m_Image.color = Setting().Colour("m_DisableImageColor");
    // The explanation takes the name's colour too, both at half alpha.
    m_NameText.color = m_ExplainText.color = m_NameText.color.WithAlpha(0.5f);
}
}
