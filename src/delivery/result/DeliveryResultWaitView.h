#pragma once

#include "foundation/ViewKit.h"

namespace Kettlemoor
{
// Wynne pulls up on her moped. It covers the whole screen and waits for one tap.
class DeliveryResultWaitView : public ViewBase
{
public:
    explicit DeliveryResultWaitView(Node& node);

    Observable<>& onEnter() { return m_OnEnter; }

    Task<> Open() override;
    // As a tap.
    void OnClose();

private:
    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    Subject<> m_OnEnter;
    bool m_ButtonEnable = false;
};
}
