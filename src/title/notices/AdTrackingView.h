#pragma once

#include "title/ClosableView.h"

namespace Kettlemoor
{
class AdTrackingView : public ClosableView<ModalViewBase>
{
public:
    using ClosableView::ClosableView;
};
}
