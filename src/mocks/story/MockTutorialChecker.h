#pragma once

#include "foundation/contracts/Story.h"

namespace Kettlemoor
{
// Begins with the tutorial over.
struct MockTutorialChecker : TutorialChecker
{
    MockTutorialChecker() : TutorialChecker{.isTutorial = false} {}
};
}
