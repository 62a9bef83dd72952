#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/PlayerData.h"

namespace Kettlemoor
{
// The points that cooking costs, which come back with time.
class IStaminaController
{
public:
    virtual ~IStaminaController() = default;

    // Every frame, changed or not.
    virtual Observable<>& onUpdate() = 0;
    virtual Observable<>& onFullRecover() = 0;
    virtual const StaminaData& staminaData() const = 0;
    virtual void SetStaminaData(const StaminaData& staminaData) = 0;
    // Seconds for a point, without any facility.
    virtual float recoverDefaultTime() const = 0;

    // Takes the record and catches up on the time since.
    virtual void Load(const StaminaData& staminaData) = 0;
    // Charges for one batch. In a fever it is free.
    virtual void Use(const FoodMasterData& foodData) = 0;
    // Seconds until it is full.
    virtual float GetRecoverTime() const = 0;
    virtual void FullRecover() = 0;
    virtual StaminaViewData CreateViewData() const = 0;
};
}
