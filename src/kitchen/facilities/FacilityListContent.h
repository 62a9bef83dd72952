#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/FacilityData.h"

namespace Kettlemoor
{
// A row of the facility list, which offers one level of one facility.
class FacilityListContent : public Component
{
public:
    explicit FacilityListContent(Node& node);

    Observable<FacilityData>& onBuy() { return m_OnBuy; }

    // Once. A facility without further levels has a maxLv of 0.
    void Init(const FacilityData& data, const std::vector<FacilityData>& dataList, int haveCoin, int currentLv,
              int maxLv);

private:
    void Lock();

    Image& m_Image = Part<Image>("m_Image");
    Node& m_EnableImage = Part("m_EnableImage");
    Node& m_OpenImage = Part("m_OpenImage");
    Node& m_LockImage = Part("m_LockImage");
    ButtonBase& m_BuyButton = Part<ButtonBase>("m_BuyButton");
    Label& m_NameText = Part<Label>("m_NameText");
    Label& m_ExplainText = Part<Label>("m_ExplainText");
    Label& m_PriceText = Part<Label>("m_PriceText");
    Node& m_RequirementText = Part("m_RequirementText");
    Node& m_LevelFrame = Part("m_LevelFrame");
    Label& m_LvText = Part<Label>("m_LvText");
    FacilityData m_Data;
    Subject<FacilityData> m_OnBuy;
};
}
