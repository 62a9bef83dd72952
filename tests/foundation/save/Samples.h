/*
 * Supplies the save tests with content and with two saves, one read from a JSON file and one built
 * on top of it. Busy() starts from the fresh save and overwrites records with rows taken from the
 * master data, so the ids in it refer to content that exists. It has to satisfy the validation as
 * it stands, because tests damage one field of it and expect that field to be the one complained
 * about.
 */
#pragma once

#include "engine/platform/Files.h"
#include "foundation/data/MasterData.h"
#include "foundation/data/Settings.h"
#include "foundation/save/SaveText.h"

// The shipped content, and saves that go with it.
namespace Kettlemoor::Samples
{
inline const MasterData& Master()
{
    // Loaded on the first call and shared from then on, so the tests of one program read the
    // content once.
    static const MasterData master = MasterData::Load(BROTHWYNNE_SOURCE_DIR "/assets");
    return master;
}

inline Settings TestSettings()
{
    // The key has 32 characters and the vector 16; keep these lengths when changing the text.
    return {.saveKey = "0123456789abcdef0123456789ABCDEF", .saveIv = "a-vector_of_16ch"};
}

inline std::string FreshJson()
{
    return Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/saves/fresh.json");
}

// A shop in mid-service, with something in every record.
inline SaveData Busy()
{
    // References into the shared master data, copied into the save below; the three lists must not
    // be empty.
    const FoodMasterData& food = Master().m_FoodDataList.front();
    const DeliveryData& order = Master().m_DeliveryDataList.front();
    const CustomerMasterData& regular = Master().m_CustomerDataList.front();

    SaveData save = SaveText::ReadSaveData(FreshJson());
    // 1.f / 3 and the tiny third number have no short decimal form, so they show whether a float
    // survives being written as text.
    save.m_CustomerControllData = {16.1f, 1.f / 3, 7.038531e-26f, 2};
    save.m_PlayerData = {1234, 3, 2000};
    save.m_DishWashData = {8, 2, true, true};
    save.m_CustomerDataList = {
        {"a1", CustomerData::State::Eat, {{food, 0.1f, 6000}}, 12.5f, regular, {1}, food, {}, {3, 2, 1.2f, true}, true},
        {"b2",
         CustomerData::State::Story,
         {},
         0,
         regular,
         {2},
         {},
         CustomerTalkData{1, "b2", 1010, 5, -1},
         {},
         false,
         -1},
    };
    // Writes by index rely on the fresh save having at least three seats and one stock slot.
    save.m_SeatDataList[2] = {1, true, {3}, "", 2, {FoodType::Ramen, FoodType::Rice}};
    // Four portions are in stock and one is reserved on the next line. The count must not fall
    // below what is reserved.
    save.m_FoodStockList[0] = {1, food.m_Id, 4, food, true};
    save.m_ReservedFoodData = {{food}};
    save.m_StoryTriggerSaveData = {{20}, {{1, 40, 99999, false, true}}, true};
    save.m_StoryPlayingData = {order.m_CustomerId, order.m_TalkId, 1, -1};
    save.m_PlayingMainStorySaveData = {10};
    save.m_FoodSaveDataList = {FoodSaveData::From(-1, 0), FoodSaveData::From(1, 1000)};
    save.m_FoodCookerSaveData = {1500.25f, {food, food}};
    save.m_DeliverySaveData = {{{order.m_CustomerId, 0}}, {order, {1, -1, -1}}, 29999.9f};
    save.m_ReviewData = {3, 7};
    save.m_RequestRamenSaveDataList = {{1, true, true, false}};
    save.m_RamenHintSaveData = {25, {{1, {0, 2}}}};
    save.m_CustomerHintControllDataList = {{1, 4, true, -1}};
    save.m_FoodComplete = save.m_IsFinishFirstRewardAd = save.m_IsFinishFirstRamenRequest = true;
    return save;
}
}
