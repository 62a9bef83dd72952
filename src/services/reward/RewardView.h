#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// The television close up, showing the programme that goes with a reward.
class RewardView : public QuestionView<ModalViewBase>
{
public:
    using QuestionView::QuestionView;

    Observable<bool>& select() { return m_OnAnswer; }

    void Set(AdRewardType adRewardType);

private:
    Label& m_Text = Part<Label>("m_Text");
    Node& m_Programmes = Part("m_Programmes");
};
}
