#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/RamenData.h"
#include "foundation/data/StoryData.h"
#include "foundation/data/TimeZoneData.h"

// What the shop screen and the main loop offer the rest of the game.
namespace Kettlemoor
{
// The customer cycle, as the tutorial follows and steers it.
class IGameManager
{
public:
    virtual ~IGameManager() = default;

    virtual Observable<>& onCustomerSit() = 0;
    virtual Observable<>& onCustomerEatEnd() = 0;
    virtual Observable<>& onCustomerPayment() = 0;

    virtual void AddCustomerTutorial() = 0;
    virtual void SelectFoodTutorial() = 0;
};

// The notices that slide over the shop. An entry is a key of the table "UI".
class IGameInformationController
{
public:
    virtual ~IGameInformationController() = default;

    virtual void ShopLevelUp() = 0;
    virtual void PlayTv() = 0;
    virtual void PlayNewFacility(const std::string& localizeEntry) = 0;
    virtual void PlayDelivery() = 0;
    virtual void PlayNewCustomer(int customerId) = 0;
    virtual void PlayNewStory(const StoryTriggerData& storyTriggerData) = 0;
    virtual void PlayFoodLevelUp(int foodId) = 0;
    virtual void PlayNewRecipe(const std::vector<int>& foodIdList) = 0;
    virtual void PlayOverStock() = 0;
    virtual void PlayStaminaRecover(const std::string& localizeEntry) = 0;
    virtual void PlayRequestRamenReceip(const RequestRamenData& requestRamenData) = 0;
    virtual void PlayRamenHintPoint(const std::string& localizeText) = 0;
};

// The game's week. It is always Sunday in the tutorial.
class ITimeZoneController
{
public:
    virtual ~ITimeZoneController() = default;

    virtual const TimeZoneData& data() const = 0;
    virtual void SetData(const TimeZoneData& data) = 0;
    virtual Observable<TimeZone>& onTimeTransition() = 0;
    virtual int spanRateMinutes() const = 0;

    virtual void SetChangeTime(DateTime dateTime) = 0;
    virtual TimeZone GetTimeZone(DateTime dateTime) = 0;
    virtual TimeZone GetTimeZone() = 0;
    virtual TimeZoneViewData CreateViewData() const = 0;
    virtual void ChangeTimeZoneDebug(int timeZoneInt) = 0;
    virtual void Load(const TimeZoneData& srcData, const std::string& saveTimeStr) = 0;
};

// The television on the shop's wall.
class ITvView
{
public:
    virtual ~ITvView() = default;

    virtual void SetEnable(bool enable, bool playSE) = 0;
    virtual bool CheckEnable() const = 0;
};
}
