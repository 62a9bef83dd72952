/*
 * Lets a test drive washing from the tap side: EmulateOnWash publishes the event that onWash
 * exposes, and the display calls leave no trace.
 */
#pragma once

#include "customers/sink/IDishWashPresenter.h"

namespace Kettlemoor
{
// A sink that shows nothing, and that a test can tap.
class MockDishWashPresenter : public IDishWashPresenter
{
public:
    Observable<>& onWash() override { return m_OnWash; }
    void EmulateOnWash() { m_OnWash.Publish(); }

    void AddDish(int, int) override {}
    void ViewMaxDishWarning() override {}
    void ChangeWashStaff(bool, bool) override {}
    // Publishes nothing, so an order to wash does not count as a tap.
    void Wash() override {}
    void CookWash(bool) override {}
    void EndCookWash(bool) override {}
    void EndWash() override {}
    void FeverWash() override {}

private:
    Subject<> m_OnWash;
};
}
