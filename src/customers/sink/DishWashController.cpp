/*
 * Runs the sink: counts loads in, washes them as one batch against a timer, and tells the
 * presenter what to show. A load goes into m_DishCount; a tap moves the whole count to
 * m_WashCount, whose being above zero is what marks a wash as running. Tick must be called
 * regularly for a wash to end. Delivery and cooking states decide who washes, and a fever discards
 * everything.
 */
#include "customers/sink/DishWashController.h"

#include "customers/sink/IDishWashPresenter.h"
#include "foundation/contracts/Delivery.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/ITimer.h"

#include <algorithm>
#include <utility>

namespace Kettlemoor
{
DishWashController::DishWashController(IDishWashPresenter& presenter, IAudioPlayer& audio, IFeverChecker& fever,
                                       IParameter& parameter, IDeliveryChecker& delivery, IFoodCookChecker& cooker,
                                       const ITimer& timer)
    : m_Presenter(presenter), m_Audio(audio), m_Timer(timer), m_WashMaxTime(parameter.m_DishWashSecond)
{
    presenter.onWash().Subscribe(*this, [this] { Wash(); });
    fever.onEnable().Changes().Subscribe(*this, [this](FeverState state) { OnFever(state); });
    delivery.onDeliveryStaff().Subscribe(*this, [this](bool isOut) { OnDeliveryStaff(isOut); });
    cooker.onCookState().Changes().Subscribe(*this, [this](bool isCooking) { OnCookState(isCooking); });
}

bool DishWashController::AddDish()
{
    // Returns whether the load was taken. During a fever it is accepted, with its sound, but not
    // counted.
    if (!m_IsFever && IsFull())
    {
        m_Presenter.ViewMaxDishWarning();
        return false;
    }
    m_Audio.Sound(SoundNameKeys::seAddDish);
    if (m_IsFever)
        return true;

    ++m_DishWashData.m_DishCount;
    // Loads can arrive during a wash; they are counted now and shown by EndWash.
    if (!IsWashing())
        ShowPile();
    m_OnAddDish.Publish(IsFull());
    return true;
}

void DishWashController::AddDishDebug(int dishCount)
{
    m_DishWashData.m_DishCount = std::clamp(dishCount, 0, maxWash());
    ShowPile();
    m_OnAddDish.Publish(IsFull());
}

// A wash that was under way starts over.
void DishWashController::Load(const DishWashData& srcDishWashData)
{
    m_DishWashData = srcDishWashData;
    m_Presenter.ChangeWashStaff(m_DishWashData.m_IsDelivery, m_DishWashData.m_IsCooking);
    // A positive wash count in the loaded data means a wash was running.
    if (IsWashing())
        BeginWash();
    else if (m_DishWashData.m_DishCount > 0)
    {
        ShowPile();
        m_OnAddDish.Publish(IsFull());
    }
}

void DishWashController::Tick()
{
    if (!IsWashing())
        return;
    // The timer gives milliseconds, while the wash time is in seconds.
    m_WashTime -= m_Timer.deltaTimeMillisecond() / 1000;
    if (m_WashTime <= 0)
        EndWash();
}

void DishWashController::Wash()
{
    if (IsWashing() || m_DishWashData.m_DishCount <= 0)
        return;
    // Five waiting loads become a wash of 5 and a count of 0, so the sink can fill up again
    // meanwhile.
    m_DishWashData.m_WashCount = std::exchange(m_DishWashData.m_DishCount, 0);
    BeginWash();
    // Checked again because BeginWash empties the sink when nobody is free, and the loop must not
    // start then.
    if (IsWashing())
        m_Audio.Loop(SoundNameKeys::seWash);
    m_OnWash.Publish();
}

void DishWashController::BeginWash()
{
    m_WashTime = m_WashMaxTime;
    // With the washer-up out and the cook busy, both counts drop to zero; CookWash(true) below
    // then shows no washing.
    if (IsNobodyFree())
        Empty();
    if (m_DishWashData.m_IsDelivery)
        m_Presenter.CookWash(m_DishWashData.m_IsCooking);
    else
        m_Presenter.Wash();
}

void DishWashController::EndWash()
{
    m_DishWashData.m_WashCount = 0;
    if (m_DishWashData.m_IsDelivery)
        m_Presenter.EndCookWash(m_DishWashData.m_IsCooking);
    else
        m_Presenter.EndWash();
    m_Audio.StopSE(SoundNameKeys::seWash);
    m_OnWashEnd.Publish();
    // Brings up the loads that came in while the wash was running.
    if (m_DishWashData.m_DishCount > 0)
        ShowPile();
}

// Clears the counts and the sound only; callers update the presenter themselves.
void DishWashController::Empty()
{
    m_DishWashData.m_DishCount = 0;
    m_DishWashData.m_WashCount = 0;
    m_Audio.StopSE(SoundNameKeys::seWash);
}

void DishWashController::ShowPile()
{
    m_Presenter.AddDish(m_DishWashData.m_DishCount, maxWash());
}

void DishWashController::OnDeliveryStaff(bool isOut)
{
    m_DishWashData.m_IsDelivery = isOut;
    m_Presenter.ChangeWashStaff(isOut, m_DishWashData.m_IsCooking);
}

void DishWashController::OnCookState(bool isCooking)
{
    m_DishWashData.m_IsCooking = isCooking;
    // A wash is lost only if the cook becomes busy while covering for a delivery.
    if (!IsWashing() || !IsNobodyFree())
        return;
    Empty();
    m_Presenter.EndCookWash(true);
}

void DishWashController::OnFever(FeverState feverState)
{
    m_IsFever = feverState != FeverState::Empty;
    if (!m_IsFever)
        return;
    Empty();
    if (m_DishWashData.m_IsDelivery)
        m_Presenter.CookWash(true);
    m_Presenter.FeverWash();
    // The sink is empty now, so listeners are told that it is not full.
    m_OnAddDish.Publish(false);
}
}
