/*
 * Ties the hint's image and two labels to parts looked up by name, so these strings must match the
 * names in the template.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/StoryData.h"

namespace Kettlemoor
{
class HintView : public ClosableView<ModalViewBase>
{
public:
    using ClosableView::ClosableView;

    void Set(const StoryNeedFoodData& needFoodData);

private:
    ILocalizeController& m_LocalizeController = Service<ILocalizeController>();
    Image& m_FoodImage = Part<Image>("m_FoodImage");
    Label& m_FoodName = Part<Label>("m_FoodName");
    Label& m_Level = Part<Label>("m_Level");
};
}
