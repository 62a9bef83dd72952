#pragma once

#include "foundation/contracts/Services.h"

namespace Kettlemoor
{
// Lets every pause in play go by.
class Interstitial : public IInterstitialChecker
{
public:
    void Check() override {}
    void CheckStory() override {}
};
}
