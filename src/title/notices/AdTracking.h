#pragma once

#include "framework/modals/Dialog.h"
#include "title/notices/AdTrackingView.h"

namespace Kettlemoor
{
class IAdManager;

using AdTrackingPresenter = Presenter<AdTrackingView>;

// A notice about tracking. Only a tap closes it, and that starts the ad network.
class AdTracking : public Dialog<AdTrackingPresenter>
{
public:
    AdTracking(DialogContext& context, IAdManager& adManager);

    void CheckAdTracking();

private:
    void OnBack() override {}
    void Dismiss() override;

    IAdManager& m_AdManager;
};
}
