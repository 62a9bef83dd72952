/*
 * Keeps the cooked portions in slots and shows the whole list again after each change. Add puts a
 * batch in the slot that already holds the food, or claims the first free one; Remove takes a
 * single portion. Which slots are enabled comes from the facilities, read at construction, on
 * loading and whenever one is enabled. Callers should ask CheckAddEnable before Add, which throws
 * when no slot can be had.
 */
#include "kitchen/stock/FoodStocker.h"

#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/ILogger.h"
#include "kitchen/stock/IFoodStockerPresenter.h"

#include <algorithm>
#include <stdexcept>

namespace Kettlemoor
{
FoodStocker::FoodStocker(IFoodStockerPresenter& presenter, IFacilityGetter& facilityGetter, IAudioPlayer& audioPlayer,
                         ILogger& logger)
    : m_Presenter(presenter), m_FacilityGetter(facilityGetter), m_AudioPlayer(audioPlayer), m_Logger(logger)
{
    // Gives the default slots their ids and enabled state at once. Nothing is drawn yet; that
    // waits for the first change or Load.
    UpdateFacility();
    presenter.onClick().Subscribe(*this, [this](const FoodStock& stock) {
        m_AudioPlayer.Sound(SoundNameKeys::seClick);
        m_OnClick.Publish(stock);
    });
    facilityGetter.onEnable().Subscribe(*this, [this] {
        UpdateFacility();
        Redraw();
    });
}

int FoodStocker::areaSize() const
{
    return static_cast<int>(std::ranges::count_if(m_StockList, &FoodStock::m_Enable));
}

void FoodStocker::Add(const FoodMasterData& foodData)
{
    const auto holder = std::ranges::find(m_StockList, foodData.m_Id, &FoodStock::m_FoodId);
    // The slot found is in m_StockList itself, so adding to the reference changes the stock.
    FoodStock& stock = holder != m_StockList.end() ? *holder : ClaimFreeStock(foodData);
    // A batch that does not go in as a whole is reported by the event, not by an exception.
    if (!stock.Add(stock.m_FoodData.m_CookCount))
        m_OnOverStock.Publish();
    Redraw();
}

void FoodStocker::Remove(const FoodMasterData& foodData)
{
    const auto holder = std::ranges::find(m_StockList, foodData.m_Id, &FoodStock::m_FoodId);
    // Thrown before anything is changed or drawn.
    if (holder == m_StockList.end())
        throw std::out_of_range(fmt::format("FoodId {} の料理はストックに存在しません", foodData.m_Id));
    holder->Remove(1);
    Redraw();
}

bool FoodStocker::CheckAddEnable(int foodId, int count) const
{
    if (count > FoodStock::stockMax)
        return false;
    const auto holder = std::ranges::find(m_StockList, foodId, &FoodStock::m_FoodId);
    // A food that has a slot is judged by that slot alone, even if others are free, because Add
    // does not spread a food over two.
    return holder != m_StockList.end() ? holder->CheckAddEnable(count) : GetFreeAreaCount() > 0;
}

int FoodStocker::GetFreeAreaCount() const
{
    const auto isFree = [this](const FoodStock& stock) { return CheckStockIsFree(stock); };
    return static_cast<int>(std::ranges::count_if(m_StockList, isFree));
}

int FoodStocker::GetUsedAreaCount() const
{
    // Disabled slots are left out even if they hold food, and unlike the count of free ones this
    // writes no log.
    const auto isUsed = [](const FoodStock& stock) { return stock.m_Enable && !stock.IsEmpty(); };
    return static_cast<int>(std::ranges::count_if(m_StockList, isUsed));
}

void FoodStocker::RemoveAllDebug()
{
    for (FoodStock& stock : m_StockList)
        stock.Remove(stock.m_Count);
    Redraw();
}

void FoodStocker::Load(std::vector<FoodStock> srcStockList)
{
    m_StockList = std::move(srcStockList);
    // An empty save gets the default number of slots; any other keeps its own length.
    if (m_StockList.empty())
        m_StockList.resize(s_AreaSize);
    // Overwrites the ids and enabled states that came with the save, so it must follow the move
    // and precede the drawing.
    UpdateFacility();
    Redraw();
}

// Each stock facility owns the next run of slots, bought or not.
void FoodStocker::UpdateFacility()
{
    auto stock = m_StockList.begin();
    for (const FacilityData& facility : m_FacilityGetter.GetAllData(FacilityEffect::FoodStock))
    {
        // The slot iterator runs on from one facility to the next. With 2 and 3 slots, the first
        // takes 0 and 1 and the second 2 to 4, while slot 5 stays as it was. Facilities past the
        // last slot get none.
        for (int given = 0; given < facility.m_Int && stock != m_StockList.end(); ++given, ++stock)
        {
            stock->m_StockId = facility.m_EffectId;
            stock->m_Enable = facility.m_Enable;
        }
    }
}

bool FoodStocker::CheckStockIsFree(const FoodStock& stock) const
{
    // Writes one log line per slot asked about, so counting the free slots logs them all, while
    // claiming one stops at the first that is free.
    if (!stock.m_Enable)
        m_Logger.Log("stock {} は 無効です", stock.m_StockId);
    else if (stock.IsEmpty())
        m_Logger.Log("stock {} は {} です", stock.m_StockId, stock.m_FoodId);
    else
        m_Logger.Log("stock {} は {} が置かれています", stock.m_StockId, stock.m_FoodId);
    return stock.m_Enable && stock.IsEmpty();
}

FoodStock& FoodStocker::ClaimFreeStock(const FoodMasterData& foodData)
{
    for (FoodStock& stock : m_StockList)
    {
        if (!CheckStockIsFree(stock))
            continue;
        // The food is set before the slot is returned, as Add reads the batch size from the slot.
        // The sound is played only here, so a batch joining an existing slot is silent.
        stock.SetFoodData(foodData);
        m_AudioPlayer.Sound(SoundNameKeys::seCookFinish);
        return stock;
    }
    throw std::out_of_range("料理をストック出来る場所がありません");
}

void FoodStocker::Redraw()
{
    m_Presenter.ShowStockList(m_StockList);
}
}
