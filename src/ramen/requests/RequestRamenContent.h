#pragma once

#include "foundation/ViewKit.h"
#include "ramen/requests/RequestRamenViewData.h"

namespace Kettlemoor
{
// The row of an open request: who asks, for what, and the cost of an attempt.
class RequestRamenContent : public Component
{
public:
    RequestRamenContent(Node& node, const RequestRamenDetailData& data);

    Observable<>& onMakeObserve() { return GetNode().As<ButtonBase>().onClickObserve(); }
};

// The row of a developed one: who asked, and the ramen they got.
class RequestRamenCreatedContent : public Component
{
public:
    RequestRamenCreatedContent(Node& node, const RequestRamenDetailData& data);

    Observable<>& onConfirmObserve() { return GetNode().As<ButtonBase>().onClickObserve(); }

    void LoadImage(int foodId, int requestCustomerId);
};
}
