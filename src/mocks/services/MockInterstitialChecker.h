#pragma once

#include "services/ads/Interstitial.h"

namespace Kettlemoor
{
// The real one is as inert as a substitute could be.
using MockInterstitialChecker = Interstitial;
}
