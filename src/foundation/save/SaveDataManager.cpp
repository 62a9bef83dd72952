/*
 * Collects the state of the game's services into one record and writes it, or reads that record
 * and hands it back. Loading checks the record before any service sees it, and saving stays shut
 * until loading has ended. During the tutorial only the facilities are stored, in a file of their
 * own, and they are used as long as there is no full save.
 */
#include "foundation/save/SaveDataManager.h"

#include "engine/core/Log.h"
#include "foundation/player/IStaminaController.h"
#include "foundation/player/PlayerDataController.h"
#include "foundation/save/LoadChecker.h"
#include "foundation/save/SaveFile.h"
#include "foundation/save/SaveText.h"
#include "foundation/save/SaveValidation.h"
#include "framework/services/ILogger.h"

namespace Kettlemoor
{
SaveDataManager::SaveDataManager(const SaveOwners& owners, SaveFiles& files, LoadChecker& loadChecker,
                                 const MasterData& master, const IClock& clock, ILogger& logger)
    : m_Owners(owners), m_Files(files), m_LoadChecker(loadChecker), m_Master(master), m_Clock(clock), m_Logger(logger)
{
}

void SaveDataManager::Save()
{
    // Before loading has ended the services still hold their starting values, which would replace
    // the player's game.
    if (!m_LoadChecker.IsLoadEnd())
        return m_Logger.Log("読み込み前なので保存しない");

    if (m_Owners.tutorial.isTutorial)
    {
        // Once a full save exists, the tutorial leaves both files as they are.
        if (!m_Files.game.Exists())
            m_Files.facilities.Write(SaveText::Write(FacilitySaveData{m_Owners.facilityRepository.dataList()}));
        return m_Logger.Log("チュートリアル中の為保存しません");
    }

    // Must come before Gather, so that whatever the subscribers settle is part of the record.
    m_OnBeforeSave.Publish();
    m_Files.game.Write(SaveText::Write(Gather()));
}

bool SaveDataManager::TrySave()
{
    try
    {
        // Save also returns normally when it declines to write, before loading or in the tutorial.
        // True therefore means that nothing failed, not that a file was written.
        Save();
        return true;
    }
    catch (const std::exception& failure)
    {
        Engine::Log::Write(fmt::format("the game could not be saved: {}", failure.what()));
        return false;
    }
}

LoadResult SaveDataManager::Load()
{
    // With a full save present this is skipped, since HandOver brings the facilities from there.
    if (m_Owners.tutorial.isTutorial && !m_Files.game.Exists())
        LoadFacilities();

    if (const std::optional<SaveData> data = ReadSave())
    {
        try
        {
            HandOver(*data);
        }
        catch (const std::exception& failure)
        {
            Engine::Log::Error(fmt::format("{} could not be loaded: {}", m_Files.game.Path(), failure.what()));
            // Some services already hold the saved state and others do not. Returning before
            // SetLoadEnd keeps Save shut, so this mixture cannot be written to the file.
            m_Files.game.Refuse();
            return LoadResult::RestartScene;
        }
        // Only now has every service taken its part; a record that merely parsed is not yet
        // accepted.
        m_Files.game.Accept();
    }
    else
    {
        // In a new game the stocker is the one service that is loaded here, with an empty list;
        // the others keep the state they were built with, or what LoadFacilities gave them.
        m_Owners.stocker.Load({});
    }

    m_LoadChecker.SetLoadEnd();
    return LoadResult::Ready;
}

SaveData SaveDataManager::Gather() const
{
    // Designated initializers must follow the order in which SaveData declares its fields. A new
    // field needs an entry here and a matching step in HandOver, or it is lost on the way.
    return {
        .m_CustomerControllData = m_Owners.customerSpan.customerControllData(),
        .m_PlayerData = m_Owners.player.playerData(),
        .m_StaminaData = m_Owners.stamina.staminaData(),
        .m_FacilityDataList = m_Owners.facilityRepository.dataList(),
        .m_DishWashData = m_Owners.dishWash.dishWashData(),
        .m_CustomerDataList = m_Owners.customers.customerDataList(),
        .m_SeatDataList = m_Owners.seats.seatDataList(),
        .m_FoodStockList = m_Owners.stocker.stockList(),
        .m_ReservedFoodData = m_Owners.foodSelector.reservedFoodData(),
        .m_StoryTriggerSaveData = m_Owners.storyTrigger.storyTriggerSaveData(),
        .m_StoryPlayingData = m_Owners.storyRepository.storyPlayingData(),
        .m_PlayingMainStorySaveData = m_Owners.storyRepository.mainStorySaveData(),
        .m_FoodSaveDataList = m_Owners.recipes.foodDataList(),
        .m_FoodComplete = m_Owners.recipes.foodComplete(),
        .m_FoodCookerSaveData = m_Owners.cooker.saveData(),
        .m_DeliverySaveData = m_Owners.delivery.saveData(),
        .m_TimeZoneData = m_Owners.timeZone.data(),
        .m_ReviewData = m_Owners.review.reviewData(),
        .m_RequestRamenSaveDataList = m_Owners.requests.requestRamenSaveDataList(),
        .m_RamenCreatePointSaveData = m_Owners.createPoints.ramenCreatePointData(),
        .m_RamenHintSaveData = m_Owners.ramenHints.ramenHintSaveData(),
        .m_IngredientSaveDataList = m_Owners.ingredients.dataList(),
        .m_CustomerHintControllDataList = m_Owners.customerHints.customerHintControllDataList(),
        .m_IsFinishFirstRewardAd = m_Owners.reward.isFinishFirstRewardAd(),
        .m_IsTutorial = m_Owners.tutorial.isTutorial,
        .m_IsFinishFirstRamenRequest = m_Owners.ramenHelp.isFinishFirstRamenRequest,
        .m_IsFinishFirstRamenCreate = m_Owners.ramenHelp.isFinishFirstRamenCreate,
        .m_SaveTime = DatetimeFormat::Format(m_Clock.Now()),
    };
}

// Restores what the tutorial stored. A file that does not exist or cannot be read is only logged,
// and the facilities are then loaded from what the repository already holds.
void SaveDataManager::LoadFacilities()
{
    SaveFile& file = m_Files.facilities;
    if (!file.Exists())
    {
        m_Logger.Log("セーブデータが存在しません {}", file.Path());
        return m_Owners.facility.Load();
    }

    FacilitySaveData data;
    try
    {
        const std::string text = file.Read();
        if (text.empty())
            return m_Logger.Log("{}にデータがありません", file.Path());
        data = SaveText::ReadFacilitySaveData(text);
    }
    catch (const std::runtime_error& failure)
    {
        m_Logger.Log("{}: {}", file.Path(), failure.what());
        return m_Owners.facility.Load();
    }

    file.Accept();
    m_Owners.facilityRepository.Load(data.m_FacilityDataList);
    m_Owners.facility.Load();
    // Comes after the facilities, which decide the maximum and the span. The start time is now, so
    // no time away is credited, and the points begin at the record's default.
    m_Owners.stamina.Load({.m_RecoverStartTime = DatetimeFormat::Format(m_Clock.Now())});
}

// None starts a new game.
std::optional<SaveData> SaveDataManager::ReadSave()
{
    SaveFile& file = m_Files.game;
    if (!file.Exists())
    {
        m_Logger.Log("セーブデータが存在しません {}", file.Path());
        return std::nullopt;
    }

    try
    {
        if (const std::string text = file.Read(); !text.empty())
        {
            SaveData data = SaveText::ReadSaveData(text);
            // An error thrown up to this point leaves the services untouched, so a new game can
            // start at once. The same error during HandOver would cost a rebuild of the scene.
            ValidateSave(data, m_Master);
            return data;
        }
        m_Logger.Log("{}にデータがありません", file.Path());
    }
    catch (const Crypt::FormatError& failure)
    {
        // This handler has to stand before the one for runtime_error, which is its base class and
        // would otherwise take it. Crypt::CipherError has no handler of its own and ends in the
        // general one.
        m_Logger.Log("保存データのフォーマットが不正です : {}", failure.what());
    }
    catch (const std::runtime_error& failure)
    {
        m_Logger.Log("保存データ読み込み時に不明なエラーが発生しました : {}", failure.what());
    }
    // An empty file and an unreadable one end here alike, and Load treats both as if there were no
    // save.
    return std::nullopt;
}

// The order matters: stamina needs the facilities, and the guests need their seats, their food and the weekday.
void SaveDataManager::HandOver(const SaveData& data)
{
    const DateTime saveTime = DatetimeFormat::Parse(data.m_SaveTime);
    m_Logger.Log("保存された時間 : {}", saveTime.Digits());

    // Save turns back while this flag is set, so a written game normally carries false here and
    // loading it ends the tutorial.
    m_Owners.tutorial.isTutorial = data.m_IsTutorial;
    m_Owners.ramenHelp.isFinishFirstRamenRequest = data.m_IsFinishFirstRamenRequest;
    m_Owners.ramenHelp.isFinishFirstRamenCreate = data.m_IsFinishFirstRamenCreate;
    // Stamina takes its maximum from the player's record, so this precedes the catch-up. Setting
    // the record does not check for a level-up, so loading does not fill the stamina.
    m_Owners.player.SetPlayerData(data.m_PlayerData);
    m_Owners.stamina.SetStaminaData(data.m_StaminaData);
    m_Owners.facilityRepository.Load(data.m_FacilityDataList);
    m_Owners.facility.Load();
    // Takes the record a second time, now that the facilities are in place, and credits the time
    // away. If enabling a facility has marked a new start time in between, the saved one is
    // restored here.
    m_Owners.stamina.Load(data.m_StaminaData);
    m_Owners.customerSpan.Load(data.m_CustomerControllData);
    m_Owners.dishWash.SetDishWashData(data.m_DishWashData);
    m_Owners.dishWash.Load(data.m_DishWashData);
    m_Owners.seats.Load(data.m_SeatDataList);
    m_Owners.requests.Load(data.m_RequestRamenSaveDataList);
    m_Owners.stocker.Load(data.m_FoodStockList);
    m_Owners.foodSelector.SetReservedFoodData(data.m_ReservedFoodData);
    m_Owners.cooker.Load(data.m_FoodCookerSaveData);
    m_Owners.storyTrigger.Load(data.m_StoryTriggerSaveData);
    m_Owners.recipes.Load(data.m_FoodSaveDataList, data.m_FoodComplete);
    m_Owners.storyRepository.SetStoryPlayingData(data.m_StoryPlayingData);
    m_Owners.storyRepository.SetMainStorySaveData(data.m_PlayingMainStorySaveData);
    m_Owners.storyPlayer.Load();
    m_Owners.customerHints.Load(data.m_CustomerHintControllDataList);
    m_Owners.delivery.SetSaveData(data.m_DeliverySaveData);
    // Receives the save time as text, while the customers below get the parsed value; both come
    // from the same field. The weekday has to be settled before the customers are loaded.
    m_Owners.timeZone.Load(data.m_TimeZoneData, data.m_SaveTime);
    m_Owners.customers.Load(data.m_CustomerDataList, saveTime);
    m_Owners.reward.SetIsFinishFirstRewardAd(data.m_IsFinishFirstRewardAd);
    m_Owners.review.Load(data.m_ReviewData);
    m_Owners.createPoints.SetRamenCreatePointData(data.m_RamenCreatePointSaveData);
    m_Owners.createPoints.Load(data.m_RamenCreatePointSaveData);
    m_Owners.ramenHints.SetRamenHintSaveData(data.m_RamenHintSaveData);
    m_Owners.ramenHints.Load(data.m_RamenHintSaveData);
    m_Owners.ingredients.Load(data.m_IngredientSaveDataList);
}
}
