#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/StoryData.h"

namespace Kettlemoor
{
class HintView : public ModalViewBase
{
public:
    using ModalViewBase::ModalViewBase;

    Observable<>& onCloseObserve() { return m_CloseButton.onClickObserve(); }

    void Set(const StoryNeedFoodData& needFoodData);

private:
    ILocalizeController& m_LocalizeController = Service<ILocalizeController>();
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    Image& m_FoodImage = Part<Image>("m_FoodImage");
    Label& m_FoodName = Part<Label>("m_FoodName");
    Label& m_Level = Part<Label>("m_Level");
};
}
