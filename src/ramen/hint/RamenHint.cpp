/*
 * Joins the hint sheet's view to the points and purchases kept by RamenHintController. A tap leads
 * to Use, and the view is not changed by the tap's handler: a successful purchase comes back
 * through onOpen, which refreshes the points and reveals the slot.
 */
#include "ramen/hint/RamenHint.h"

#include "foundation/data/SoundNameKeys.h"
#include "ramen/create/CreateRamenManager.h"
#include "ramen/hint/RamenHintController.h"

namespace Kettlemoor
{
RamenHint::RamenHint(DialogContext& context, const CreateRamenManager& workbench, RamenHintController& hints)
    : Dialog(context, ModalIndex::RamenHint, "RamenHintView"), m_CreateRamenManager(workbench),
      m_RamenHintController(hints)
{
}

Task<> RamenHint::Begin()
{
    // Asking for the entry also creates it when the sheet is seen for the first time.
    const RamenHintOpenData bought = m_RamenHintController.GetOpenHintSaveData(m_CreateRamenManager.GetRamenHintData());
    return m_Presenter.Open(m_CreateRamenManager.CreateRamneHintViewData(bought.m_OpenHintList),
                            m_RamenHintController.points());
}

void RamenHint::Connect(View& view)
{
    const auto showPoints = [this, &view] { view.UpdateHintPoint(m_RamenHintController.points()); };
    m_RamenHintController.onUpdatePoint().Subscribe(view, showPoints);
    // A purchase does not raise onUpdatePoint, so the points have to be refreshed here, or the
    // sheet would go on showing the sum from before it.
    m_RamenHintController.onOpen().Subscribe(view, [showPoints, &view](int index) {
        showPoints();
        view.SetOpenHintView(index);
    });
    view.onOpenHint().Subscribe(*this, [this](int index) {
        const bool isBought = m_RamenHintController.Use(m_CreateRamenManager.GetRamenHintData(), index);
        // Use gives the same false for a slot already open and for one too dear, so both get the
        // same sound.
        m_AudioPlayer.Sound(isBought ? SoundNameKeys::seCorrect : SoundNameKeys::seIncorrect);
    });
}
}
