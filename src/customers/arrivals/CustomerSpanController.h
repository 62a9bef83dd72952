#pragma once

#include "foundation/contracts/Customers.h"
#include "foundation/data/Parameter.h"

namespace Kettlemoor
{
class IFacilityGetter;
class IFeverChecker;
class ITimeZoneController;

// Counts down to the next arrival. The gaps grow as guests come, so that a busy shop slows down, until a new day or
// a fever brings them back.
class CustomerSpanController : public ICustomerSpanController, public Owner
{
public:
    CustomerSpanController(ITimeZoneController& timeZone, IFacilityGetter& facility, IFeverChecker& fever,
                           IParameter& parameter, Random& random);

    const CustomerControllData& customerControllData() const override { return m_CustomerControllData; }

    bool UpdateSpanTime() override;
    void AddCustomerCount() override;
    void Load(const CustomerControllData& saveData) override;

private:
    void OnFever(FeverState feverState);
    void ResetBounds();
    void DrawSpan();
    void ReadFacility();

    IFacilityGetter& m_Facility;
    IParameter& m_Parameter;
    Random& m_Random;
    CustomerControllData m_CustomerControllData;
    float m_SpanSpeed = m_Parameter.m_SpanSpeed;
    float m_FacilityAddSpanRate = 0;
    bool m_IsFever = false;
};
}
