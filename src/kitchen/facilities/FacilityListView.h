#pragma once

#include "engine/scene/Prototype.h"
#include "foundation/ViewKit.h"
#include "foundation/data/FacilityData.h"

namespace Kettlemoor
{
class FacilityListView : public ModalViewBase
{
public:
    explicit FacilityListView(Node& node);

    Observable<>& onCloseObserve() { return m_OnCloseObserve; }
    Observable<FacilityData>& onBuy() { return m_OnBuy; }

    // The rows last until it closes.
    void Set(const std::vector<FacilityViewData>& viewDataList, const std::vector<FacilityData>& allDataList,
             int haveCoin);
    Task<> Close() override;

private:
    Node& m_LayoutGroup = Part("m_LayoutGroup");
    Prototype& m_ContentTemplate = Part<Prototype>("m_ContentTemplate");
    Subject<> m_OnCloseObserve;
    Subject<FacilityData> m_OnBuy;
};
}
