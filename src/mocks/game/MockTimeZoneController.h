/*
 * Serves code that needs only the current time zone or a stored record. Everything else throws
 * std::logic_error, even the getter for the transition event, so a class that subscribes to it
 * cannot be built on this mock.
 */
#pragma once

#include "foundation/contracts/Game.h"

namespace Kettlemoor
{
// An endless Sunday. It can say that, and hold a record, and no more.
class MockTimeZoneController : public ITimeZoneController
{
public:
    const TimeZoneData& data() const override { return m_Data; }
    void SetData(const TimeZoneData& data) override { m_Data = data; }
    // Sunday whatever record SetData has stored; the two are not connected.
    TimeZone GetTimeZone() override { return TimeZone::Sunday; }

    Observable<TimeZone>& onTimeTransition() override { Refuse(); }
    int spanRateMinutes() const override { Refuse(); }
    void SetChangeTime(DateTime) override { Refuse(); }
    // Asking about a given time throws. Only the form without an argument answers.
    TimeZone GetTimeZone(DateTime) override { Refuse(); }
    TimeZoneViewData CreateViewData() const override { Refuse(); }
    void ChangeTimeZoneDebug(int) override { Refuse(); }
    void Load(const TimeZoneData&, const std::string&) override { Refuse(); }
    void Tick() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("not implemented"); }

    TimeZoneData m_Data;
};
}
