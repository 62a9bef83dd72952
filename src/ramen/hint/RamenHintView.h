#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/RamenViewData.h"

namespace Kettlemoor
{
class RamenHintSlot;

// The first slot is the base, and the others are the ingredients in the order of the answer.
class RamenHintView : public ClosableView<ModalViewBase>
{
public:
    explicit RamenHintView(Node& node);

    // The slot's index.
    Observable<int>& onOpenHint() { return m_OnOpenHint; }

    void Set(const RamenHintViewData& data, int point);
    void SetOpenHintView(int index);
    void UpdateHintPoint(int point) { m_HintPoint.SetText(std::to_string(point)); }

private:
    Image& m_CustomerIcon = Part<Image>("m_CustomerIcon");
    Label& m_HintDesc = Part<Label>("m_HintDesc");
    Label& m_HintPoint = Part<Label>("m_HintPoint");
    std::vector<RamenHintSlot*> m_SlotList;
    Subject<int> m_OnOpenHint;
};
}
