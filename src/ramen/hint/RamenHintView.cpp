/*
 * Lays a hint sheet out over the slots found in the layout and reports taps on them by index. Set
 * decides which slots are used, open and filled, and SetOpenHintView later reveals one of them in
 * place, without a new Set.
 */
#include "ramen/hint/RamenHintView.h"

#include "foundation/LoadUtility.h"
#include "ramen/hint/RamenHintSlot.h"

#include <algorithm>

namespace Kettlemoor
{
RamenHintView::RamenHintView(Node& node) : ClosableView(node), m_SlotList(AttachAll<RamenHintSlot>("HintSlot"))
{
    // The index is captured by value, so each handler keeps its own slot's number after the loop
    // has moved on.
    for (int index = 0; index < std::ssize(m_SlotList); ++index)
        m_SlotList[index]->onOpen().Subscribe(*this, [this, index] { m_OnOpenHint.Publish(index); });
}

void RamenHintView::Set(const RamenHintViewData& data, int point)
{
    UpdateHintPoint(point);
    m_HintDesc.Bind("Ramen", data.m_RequestRamenDesc);
    LoadUtility::LoadCustomerIcon(m_CustomerIcon, data.m_RequestCustomerId);

    const std::vector<int>& prices = data.m_RamenHintData.m_NeedPoint;
    // The used slots end at the first unused price: {0, 3, 5, unusedSlot} gives 3, so slots 0 to 2
    // are shown. With no such mark the search stops at the end and the whole list counts.
    const auto used = static_cast<std::size_t>(std::ranges::find(prices, RamenHintData::unusedSlot) - prices.begin());
    for (std::size_t index = 0; index < m_SlotList.size(); ++index)
    {
        RamenHintSlot& slot = *m_SlotList[index];
        slot.SetActive(index < used);
        if (index >= used)
            continue;
        slot.Reset(prices[index], std::ranges::count(data.m_OpenHintList, static_cast<int>(index)) > 0);
        // The base takes slot 0, so slot 1 shows ingredient 0. A slot beyond the ingredients keeps
        // the blank look from Reset. The name keys are read at the same index as the ids, so that
        // list must be at least as long.
        if (index == 0)
            slot.SetBase(data.m_BaseRamenImageName, data.m_BaseRamenNameKey);
        else if (index <= data.m_IngredientIdList.size())
            slot.SetIngredient(data.m_IngredientIdList[index - 1], data.m_IngredientNameKeyList[index - 1]);
    }
}

void RamenHintView::SetOpenHintView(int index)
{
    m_SlotList.at(static_cast<std::size_t>(index))->Reveal();
}
}
