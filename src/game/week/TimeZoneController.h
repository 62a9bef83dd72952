#pragma once

#include "foundation/contracts/Game.h"
#include "foundation/data/Parameter.h"

namespace Kettlemoor
{
class ICustomerHintController;
struct TutorialChecker;

// The game's week, whose days last a few minutes of the wall clock each, whether or not anybody is playing.
// Once a week it lets the regulars show their hints again.
class TimeZoneController : public ITimeZoneController, public Owner
{
public:
    TimeZoneController(IApplicationBackgroundObserver& background, const TutorialChecker& tutorialChecker,
                       IAudioPlayer& audioPlayer, IParameter& parameter, ICustomerHintController& hintController,
                       const IClock& clock);

    const TimeZoneData& data() const override { return m_Data; }
    void SetData(const TimeZoneData& data) override { m_Data = data; }
    Observable<TimeZone>& onTimeTransition() override { return m_OnTimeTransition; }
    int spanRateMinutes() const override { return m_SpanRateMinutes; }

    void SetChangeTime(DateTime dateTime) override { m_Data.SetChangeTime(dateTime); }
    // Also brings the view data up to that time.
    TimeZone GetTimeZone(DateTime dateTime) override;
    TimeZone GetTimeZone() override;
    TimeZoneViewData CreateViewData() const override;
    // That day begins in five seconds.
    void ChangeTimeZoneDebug(int timeZoneInt) override;
    void Load(const TimeZoneData& srcData, const std::string& saveTimeStr) override;

    void Tick();

private:
    TimeSpan DayLength() const { return TimeSpan::FromMinutes(m_SpanRateMinutes); }
    // How many days after the stored one this time lies; negative before it.
    std::int64_t DayOf(DateTime dateTime) const;
    void StartWeekIfNew();
    void Announce(TimeZone today);
    void CatchUp(DateTime since);
    void ResetHintsAfterAbsence(TimeZone today, std::int64_t daysBegun);

    ICustomerHintController& m_CustomerHintController;
    const TutorialChecker& m_TutorialChecker;
    IAudioPlayer& m_AudioPlayer;
    const IClock& m_Clock;
    int m_SpanRateMinutes;
    TimeZone m_ResetTimeZone;

    TimeZoneData m_Data;
    TimeZoneViewData m_CurrentTimeZoneViewData{TimeZone::Sunday};
    DateTime m_BackgroundTime;
    Subject<TimeZone> m_OnTimeTransition;
};
}
