#pragma once

#include "foundation/Prelude.h"

namespace Kettlemoor
{
// The parts of a view that show points which come back with time. Its icon hops when they rise.
class RecoveryGauge
{
public:
    struct Parts
    {
        Label& points;
        Label& timeUntilFull;
        Image& bar;
        Animator& icon;
        Animator& plusOne;
    };

    explicit RecoveryGauge(const Parts& parts) : m_Parts(parts) {}

    void Show(int points, std::string pointsText, float fraction, std::string timeUntilFull);

private:
    Parts m_Parts;
    int m_Points = 0;
};
}
