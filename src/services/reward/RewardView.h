#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// The television close up, showing the programme that goes with a reward.
class RewardView : public ModalViewBase
{
public:
    explicit RewardView(Node& node);

    // Yes or no. A tap beside the window is a no.
    Observable<bool>& select() { return m_Select; }

    void Set(AdRewardType adRewardType);

private:
    Label& m_Text = Part<Label>("m_Text");
    Node& m_Programmes = Part("m_Programmes");
    Subject<bool> m_Select;
};
}
