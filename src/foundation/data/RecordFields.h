/*
 * Ties the stored structs to JSON by naming their members, both for the content that
 * MasterData::Load reads and for the save held in SaveData. A member's name is also its key, so
 * renaming one in its struct means changing its row here, and that alters the file format. Records
 * nest: the SaveData row near the end names members whose own types have rows above it. MasterData
 * has no row of its own, because Load fills it from separate files.
 */
#pragma once

#include "foundation/data/Json.h"
#include "foundation/data/MasterData.h"
#include "foundation/data/SaveData.h"

// The keys of every stored record, in the order they are written. Saves depend on the spellings, odd ones included.
namespace Kettlemoor::Json
{
JSON_RECORD(NeedFood, m_Id, m_Level);
JSON_RECORD(FoodMasterData, m_Id, m_Name, m_NameKey, m_FoodType, m_NeedFoodList, m_Rank, m_Cost, m_Revenue, m_Stamina,
            m_Explain, m_ExplainKey, m_MotionId, m_NeedRecipe, m_CookCount, m_CookTimeMillisecond, m_TableScale,
            m_StockScale, m_BubbleScale, m_OpenSort, m_UnopenSort);
JSON_RECORD(FoodSaveData, m_FoodId, m_Level, m_TotalCookCount, m_NextCount, m_HasRecipe, m_NewFlag);
JSON_RECORD(FoodStock, m_StockId, m_FoodId, m_Count, m_FoodData, m_Enable);
JSON_RECORD(FoodCookerSaveData, m_CookTime, m_CookFoodList);
// The key has a small f, unlike m_CookFoodList in the row above.
JSON_RECORD(ReservedFoodData, m_foodList);
// Serves both the content list and the save, so a change of keys here touches both kinds of file.
// MasterData::Load turns m_Enable on wherever m_DefaultEnable is set, so a loaded record can
// differ from its file.
JSON_RECORD(FacilityData, m_Id, m_Effect, m_EffectId, m_Float, m_Int, m_DefaultEnable, m_Enable, m_CoinAmount, m_Paid,
            m_NeedId, m_Name, m_Explain, m_AddInformation, m_ListImageName);
JSON_RECORD(ShopLevelData, m_Level, m_Coin);
// Both coin counts are needed: the level gauge is worked out from m_TotalCoin, and m_Coin cannot
// be derived from it.
JSON_RECORD(PlayerData, m_Coin, m_Level, m_TotalCoin);
// The maximum is not stored, since PlayerData::staminaMax derives it from the level: 1 + 14 = 15
// at level 1.
JSON_RECORD(StaminaData, m_Stamina, m_RecoverStartTime);
JSON_RECORD(ReviewData, m_LoadCount, m_RequestReviewFrequency);
JSON_RECORD(TimeZoneData, m_TimeZone, m_ChangeTimeStr);
JSON_RECORD(SeatIndexData, m_Id);
// SeatData::IsFree depends on m_Enable, m_CustomerId and m_DishCount together. A seat saved with
// no customer but 2 dishes must come back as taken, which would fail if the dish count were left
// out. Here m_CustomerId is a guid kept as text, not a numeric id.
JSON_RECORD(SeatData, m_FacilityId, m_Enable, m_Data, m_CustomerId, m_DishCount, m_EatFoodTypeList);
JSON_RECORD(DishWashData, m_DishCount, m_WashCount, m_IsDelivery, m_IsCooking);
JSON_RECORD(TalkData, m_Id, m_CharacterId, m_Side, m_Name, m_Talk, m_Emotion, m_Face);
JSON_RECORD(StoryData, m_Id, m_TalkDataList);
JSON_RECORD(StoryTriggerData, m_Id, m_CharacterId, m_StoryTitle, m_TalkId, m_NeedSatisfaction, m_NeedFoodId,
            m_NeedFoodLevel, m_AddMainCount, m_AddCustomerId, m_AddFoodId, m_AddRequestRamenId, m_BgId,
            m_EnableTimeZone);
JSON_RECORD(StoryNeedFoodData, m_FoodId, m_NeedLevel, m_BubbleScale, m_IsView);
JSON_RECORD(MainStorySaveData, m_TalkId);
JSON_RECORD(CustomerSaveData, m_CustomerId, m_Satisfaction, m_LastViewTalkId, m_NewFlag, m_EntryFlag);
JSON_RECORD(StoryTriggerSaveData, m_MainStoryData, m_CustomerDataList, m_Ending);
JSON_RECORD(StoryPlayingData, m_CustomerId, m_TalkId, m_AddMainCount, m_RequestRamenId);
JSON_RECORD(CustomerMasterData, m_Id, m_Name, m_Type, m_TimeZone, m_FavoriteFoodIdList, m_Explain, m_Weight, m_CanEntry,
            m_BgId, m_HintCount, m_OrderWait, m_EatWait);
JSON_RECORD(FoodEatTimer, m_FoodData, m_EatTime, m_EatMaxTime);
JSON_RECORD(CustomerTalkData, m_CustomerId, m_CustomerGuid, m_PlayTalkId, m_AddMainSatisfaction, m_RequestRamenId);
JSON_RECORD(CustomerData, m_Guid, m_State, m_OrderFoodList, m_OrderTime, m_Data, m_SeatData, m_NextFoodData, m_TalkData,
            m_NeedFoodData, m_HasAlreadyBeenRefilled, m_RequestRamenId);
JSON_RECORD(CustomerControllData, m_SpanMax, m_SpanMin, m_SpanTime, m_CustomerCount);
// This row spells its key m_CustomerID, where CustomerSaveData has m_CustomerId; the two are not
// interchangeable.
JSON_RECORD(CustomerHintControllData, m_CustomerID, m_EnterCount, m_OpenHint, m_HintCount);
JSON_RECORD(ChangeSoupState, m_Type, m_SoupState);
JSON_RECORD(BaseRamenData, m_Id, m_FoodId, m_ImageName, m_BaseRamenDesc, m_NgSoupList);
// Like FacilityData, this is both a content record and an element of the save, in
// m_IngredientSaveDataList.
JSON_RECORD(IngredientData, m_Id, m_Type, m_IngredientName, m_FoodId, m_IsOpen);
JSON_RECORD(CreateRamenData, m_Id, m_BaseRamenId, m_AddFoodId, m_IngredientList, m_HintPoint, m_RamenCreateTips,
            m_EnableSelectCount);
// m_NeedPoint is a list here but a single number in RequestRamenData. Its order carries meaning:
// 5, 3, -1 prices the base at 5 and the first ingredient at 3, then ends the sheet.
JSON_RECORD(RamenHintData, m_Id, m_CreateRamenId, m_RamenHintDesc, m_NeedPoint);
JSON_RECORD(RequestRamenData, m_Id, m_CustomerId, m_RequestName, m_RequesDesc, m_CreateRamenId, m_NeedPoint,
            m_ResponseCustomerId, m_ResponseMessage, m_CreatedSort, m_UncreatedSort);
// Holds only the id and the progress flags; the texts and costs of the request stay in the content
// record.
JSON_RECORD(RequestRamenSaveData, m_RequestRamenId, m_IsRequested, m_IsCreated, m_IsNew);
JSON_RECORD(RamenCreatePointData, m_RamenCreatePoint, m_RecoverStartTime);
JSON_RECORD(RamenHintOpenData, m_HintId, m_OpenHintList);
JSON_RECORD(RamenHintSaveData, m_RamenHintPoint, m_RamenHintOpenDataList);
JSON_RECORD(DeliveryData, m_Id, m_CustomerId, m_Type, m_RequestRamenId, m_OrderText, m_DeliveryPlace, m_TalkId,
            m_KeyTalkId, m_Reward, m_Weight);
JSON_RECORD(DeliveryAnswerData, m_Id, m_AnswerList1, m_AnswerList2, m_AnswerList3);
JSON_RECORD(DeliveryCustomerSaveData, m_CustomerId, m_LastClearId);
JSON_RECORD(DeliveryResultData, m_DeliveryData, m_FoodIdList);
JSON_RECORD(DeliverySaveData, m_CustomerDataList, m_ResultData, m_WaitTimeMillisecond);
// MasterData::Load reads this as the m_Parameter member of its own file. All values are plain
// numbers except m_CustomerHintResetTimeZone, which is an enum.
JSON_RECORD(Parameter, m_DefaultCoin, m_maxRamenCP, m_DefaultRamenHintPoint, m_CustomerMoveSpeed,
            m_CustomerFeverMoveSpeed, m_CustomerSuperFeverMoveSpeed, m_CustomerOrderSecondMin, m_CustomerOrderSecondMax,
            m_CustomerOrderSpeed, m_CustomerFeverOrderSpeed, m_CustomerSuperFeverOrderSpeed, m_CustomerEatSecond,
            m_CustomerEatSpeed, m_CustomerFeverEatSpeed, m_CustomerSuperFeverEatSpeed, m_BackgroundCustomerSpan,
            m_TimeZoneMinutes, m_CustomerHintResetTimeZone, m_DeliveryFirstTelephoneWaitSecond,
            m_DeliveryTelephoneWaitSecond, m_DeliveryTelephoneTimeoutWaitSecond, m_DeliveryCustomerEnterWaitSecond,
            m_DishWashSecond, m_CustomerCountMax, m_CustomerSpanMin, m_CustomerSpanMax, m_CustomerAddSpan,
            m_CustomerAddSpanMax, m_SpanSpeed, m_FeverSpanSpeed, m_SuperFeverSpanSpeed, m_DivisorCoin, m_LimitCoin);
// The keys follow the order of the members in SaveData. A member added to the struct needs its
// name here as well, or it takes no part in the save.
JSON_RECORD(SaveData, m_CustomerControllData, m_PlayerData, m_StaminaData, m_FacilityDataList, m_DishWashData,
            m_CustomerDataList, m_SeatDataList, m_FoodStockList, m_ReservedFoodData, m_StoryTriggerSaveData,
            m_StoryPlayingData, m_PlayingMainStorySaveData, m_FoodSaveDataList, m_FoodComplete, m_FoodCookerSaveData,
            m_DeliverySaveData, m_TimeZoneData, m_ReviewData, m_RequestRamenSaveDataList, m_RamenCreatePointSaveData,
            m_RamenHintSaveData, m_IngredientSaveDataList, m_CustomerHintControllDataList, m_IsFinishFirstRewardAd,
            m_IsTutorial, m_IsFinishFirstRamenRequest, m_IsFinishFirstRamenCreate, m_SaveTime);
// Shares the key m_FacilityDataList and its element type with SaveData, so the facility list has
// the same shape in both.
JSON_RECORD(FacilitySaveData, m_FacilityDataList);
}
