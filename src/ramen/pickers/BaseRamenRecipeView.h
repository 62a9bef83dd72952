#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/RamenViewData.h"
#include "framework/views/ListSheetView.h"

namespace Kettlemoor
{
// A base's row. Its mask takes the taps while the chosen ingredients rule the base out.
class BaseRamenContent : public Component
{
public:
    BaseRamenContent(Node& node, const BaseRamenViewData& data);

    Observable<>& onSelectObserve() { return Part<ButtonBase>("m_SelectButton").onClickObserve(); }
};

class BaseRamenRecipeView : public Pendral::ListSheetView
{
public:
    using ListSheetView::ListSheetView;

    // The base's id.
    Observable<int>& onSelect() { return m_OnSelect; }

    void Set(const std::vector<BaseRamenViewData>& dataList);

private:
    Subject<int> m_OnSelect;
};
}
