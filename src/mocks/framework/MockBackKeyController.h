#pragma once

#include "framework/services/BackKeyController.h"

namespace Pendral
{
// A back key that is never pressed.
class MockBackKeyController : public IBackKeyController
{
public:
    Observable<>& onBack() override { return m_OnBack; }
    void Enable(bool) override {}

private:
    Subject<> m_OnBack;
};
}
