/*
 * Fills the sheet with a row for each base, in the order of the list given, and turns a tap on a
 * row into the base's id on m_OnSelect.
 */
#include "ramen/pickers/BaseRamenRecipeView.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
BaseRamenContent::BaseRamenContent(Node& node, const BaseRamenViewData& data) : Component(node)
{
    const BaseRamenData& base = data.m_BaseRamenData;
    node.SetName(Format("Base{0}", base.m_Id));
    Part<Label>("m_BaseRamenName").Bind("Food", data.m_NameKey);
    Part<Label>("m_BaseRamenDesc").Bind("Ramen", base.m_BaseRamenDesc);
    Part("m_NgMask").SetActive(data.m_NgRamen);
    LoadUtility::LoadBaseRamenImage(Part<Image>("m_BaseRamenImage"), base.m_ImageName);
}

void BaseRamenRecipeView::Set(const std::vector<BaseRamenViewData>& dataList)
{
    // Without this a second Set would put its rows below those of the first.
    ClearRows();
    for (const BaseRamenViewData& data : dataList)
    {
        auto& row = m_ContentTemplate.Copy<BaseRamenContent>(m_ScrollRect.Content(), data);
        // The id is copied into the handler because data refers to the caller's list, which need
        // not exist any more when the row is tapped.
        row.onSelectObserve().Subscribe(row, [this, id = data.m_BaseRamenData.m_Id] { m_OnSelect.Publish(id); });
    }
}
}
