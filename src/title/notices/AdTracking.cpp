/*
 * Closes the tracking notice with a click sound and asks for the pop before starting the ad
 * manager, so the start does not hold back the closing.
 */
#include "title/notices/AdTracking.h"

#include "foundation/contracts/Services.h"
#include "foundation/data/ScreenIndex.h"
#include "foundation/data/SoundNameKeys.h"

namespace Kettlemoor
{
AdTracking::AdTracking(DialogContext& context, IAdManager& adManager)
    : Dialog(context, ModalIndex::AdTracking, "AdTrackingView", ViewLife::Remade), m_AdManager(adManager)
{
}

void AdTracking::CheckAdTracking()
{
    m_AdManager.InitAd();
}

void AdTracking::Dismiss()
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    m_Changer.Pop();
    CheckAdTracking();
}
}
