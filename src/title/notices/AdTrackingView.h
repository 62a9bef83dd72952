/*
 * Gives the tracking notice a closable view type of its own, with no added behaviour.
 */
#pragma once

#include "foundation/ViewKit.h"

namespace Kettlemoor
{
class AdTrackingView : public ClosableView<ModalViewBase>
{
public:
    using ClosableView::ClosableView;
};
}
