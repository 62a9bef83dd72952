#pragma once

#include "foundation/data/RamenViewData.h"
#include "ramen/SheetView.h"

namespace Kettlemoor
{
class RequestRamenCreatedView : public SheetView
{
public:
    using SheetView::SheetView;

    void Set(const RequestRamenCreatedViewData& data);

private:
    Label& m_Title = Part<Label>("m_Title");
    Image& m_RamenImage = Part<Image>("m_RamenImage");
    Image& m_RequestCustomerIcon = Part<Image>("m_RequestCustomerIcon");
    Image& m_BaseRamenImage = Part<Image>("m_BaseRamenImage");
    Label& m_BaseRamenName = Part<Label>("m_BaseRamenName");
    std::vector<Node*> m_IngredientList = Parts("Ingredient");
};
}
