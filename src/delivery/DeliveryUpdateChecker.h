#pragma once

#include "foundation/contracts/Kitchen.h"
#include "foundation/contracts/Story.h"

namespace Kettlemoor
{
class IDeliveryUpdateChecker
{
public:
    virtual ~IDeliveryUpdateChecker() = default;

    virtual bool CheckCanUpdate() const = 0;
};

// Holds the deliveries' clocks while the player is busy with a dialog, a fever or the tutorial.
class DeliveryUpdateChecker : public IDeliveryUpdateChecker
{
public:
    DeliveryUpdateChecker(const Node& modalArea, ITutorialChecker& tutorialChecker, IFeverChecker& feverChecker)
        : m_ModalArea(modalArea), m_TutorialChecker(tutorialChecker), m_FeverChecker(feverChecker)
    {
    }

    bool CheckCanUpdate() const override;

private:
    const Node& m_ModalArea;
    ITutorialChecker& m_TutorialChecker;
    IFeverChecker& m_FeverChecker;
};
}
