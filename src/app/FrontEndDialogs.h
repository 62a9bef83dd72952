#pragma once

#include "app/BaseLifetimeScope.h"
#include "title/confirm/ConfirmModal.h"
#include "title/help/Help.h"
#include "title/review/ReviewModal.h"
#include "title/setting/Setting.h"

namespace Kettlemoor
{
// The dialogs that the title and the shop each have a set of.
struct FrontEndDialogs
{
    DialogContext& dialogs;
    BaseLifetimeScope& base;

    Setting setting{dialogs, base.adManager};
    Help help{dialogs};
    ConfirmRepository confirmRepository{};
    ConfirmModal confirm{dialogs, confirmRepository};
    ReviewModal reviewModal{dialogs};
    Review review{reviewModal, dialogs.changer, base.runtime.preferences, base.links, base.logger};
};
}
