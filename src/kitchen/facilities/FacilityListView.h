/*
 * A list sheet that turns facility rows into cells and publishes the facility chosen in any of
 * them through a single observable, onBuy.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/FacilityData.h"
#include "framework/views/ListSheetView.h"

namespace Kettlemoor
{
class FacilityListView : public Pendral::ListSheetView
{
public:
    using ListSheetView::ListSheetView;

    Observable<FacilityData>& onBuy() { return m_OnBuy; }

    void Set(const std::vector<FacilityViewData>& viewDataList, const std::vector<FacilityData>& allDataList,
             int haveCoin);

private:
    Subject<FacilityData> m_OnBuy;
};
}
