/*
 * Declares the view that shows a developed ramen's recipe. Its parts are looked up by name while
 * it is constructed, so they are ready before Set fills them.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/RamenViewData.h"

namespace Kettlemoor
{
class RequestRamenCreatedView : public ClosableView<ModalViewBase>
{
public:
    using ClosableView::ClosableView;

    void Set(const RequestRamenCreatedViewData& data);

    static void SetLocaizeText(Label& textBase, std::string_view tableName, std::string_view entryName)
    {
        textBase.Bind(tableName, entryName);
    }

private:
    Label& m_Title = Part<Label>("m_Title");
    Image& m_RamenImage = Part<Image>("m_RamenImage");
    Image& m_RequestCustomerIcon = Part<Image>("m_RequestCustomerIcon");
    Image& m_BaseRamenImage = Part<Image>("m_BaseRamenImage");
    Label& m_BaseRamenName = Part<Label>("m_BaseRamenName");
    /* Set turns each slot on or off, so a later recipe may use more slots than the last. */
    std::vector<Node*> m_IngredientList = Parts("Ingredient");
};
}
