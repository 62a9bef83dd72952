/*
 * Lets the delivery clocks run only while no child of the modal area is active and neither fever
 * nor tutorial is on.
 */
#include "delivery/DeliveryUpdateChecker.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace Kettlemoor
{
bool DeliveryUpdateChecker::CheckCanUpdate() const
{
    const bool isDialogShown = std::ranges::any_of(m_ModalArea.Children(), &Node::IsActive);
    return !isDialogShown && !m_FeverChecker.IsFever() && !m_TutorialChecker.isTutorial;
}
}
