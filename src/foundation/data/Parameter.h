#pragma once

#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// The tuning values. A speed is a factor on frame time, with its own value in a fever and in a super fever.
struct Parameter
{
    int m_DefaultCoin = 10000;
    int m_maxRamenCP = 30;
    int m_DefaultRamenHintPoint = 30;

    // Way points a second.
    float m_CustomerMoveSpeed = 1;
    float m_CustomerFeverMoveSpeed = 3;
    float m_CustomerSuperFeverMoveSpeed = 5;
    float m_CustomerOrderSecondMin = 1;
    float m_CustomerOrderSecondMax = 3;
    float m_CustomerOrderSpeed = 1;
    float m_CustomerFeverOrderSpeed = 2;
    float m_CustomerSuperFeverOrderSpeed = 3;
    float m_CustomerEatSecond = 5;
    float m_CustomerEatSpeed = 1;
    float m_CustomerFeverEatSpeed = 3;
    float m_CustomerSuperFeverEatSpeed = 3;
    // Minutes between arrivals while the player is away.
    int m_BackgroundCustomerSpan = 10;

    // Real minutes in a day of the game.
    int m_TimeZoneMinutes = 10;
    // The day on which visits toward hints are forgotten; Empty for never.
    TimeZone m_CustomerHintResetTimeZone = TimeZone::Sunday;

    float m_DeliveryFirstTelephoneWaitSecond = 5;
    float m_DeliveryTelephoneWaitSecond = 5;
    float m_DeliveryTelephoneTimeoutWaitSecond = 5;
    float m_DeliveryCustomerEnterWaitSecond = 5;

    float m_DishWashSecond = 5;

    // After this many arrivals both bounds of the seconds between them grow by a step, up to a cap.
    int m_CustomerCountMax = 3;
    float m_CustomerSpanMin = 4;
    float m_CustomerSpanMax = 18;
    float m_CustomerAddSpan = 1;
    float m_CustomerAddSpanMax = 60;
    float m_SpanSpeed = 1;
    float m_FeverSpanSpeed = 3;
    float m_SuperFeverSpanSpeed = 5;

    // What one flying coin is worth, and the most that fly for a payment.
    float m_DivisorCoin = 40;
    int m_LimitCoin = 30;

    bool operator==(const Parameter&) const = default;
};

// How the game sees them: fixed for the life of a scene.
using IParameter = const Parameter;
}
