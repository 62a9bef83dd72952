/*
 * Cooks a queue of batches one at a time. Tick adds scaled frame time to the front batch, takes it
 * out and publishes it once it is due, then reports progress or rest to the presenter. The elapsed
 * time is kept in the save data beside the queue, so a loaded batch goes on from where it stood.
 */
#include "kitchen/cooking/FoodCooker.h"

#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/ITimer.h"
#include "kitchen/cooking/IFoodCookerPresenter.h"

#include <algorithm>
#include <array>

namespace Kettlemoor
{
namespace
{
constexpr float s_DefaultCookSpeed = 1;
constexpr float s_FeverCookSpeed = 3;

struct CookSE
{
    std::string_view name;
    // The shortest batch that it suits, in milliseconds.
    int limit = 0;
};

constexpr std::array<CookSE, 9> s_CookSEList{{
    {SoundNameKeys::seCook1},
    {SoundNameKeys::seCook2},
    {SoundNameKeys::seCook3},
    {SoundNameKeys::seCook4},
    {SoundNameKeys::seCook5},
    {SoundNameKeys::seCook6},
    {SoundNameKeys::seCook7},
    {SoundNameKeys::seCook_lmit4, 4000},
    {SoundNameKeys::seCook_limit5, 5000},
}};
// GetCookSE draws from the front of the list, which holds exactly the suitable sounds only while
// the limits ascend.
static_assert(std::ranges::is_sorted(s_CookSEList, {}, &CookSE::limit));
}

FoodCooker::FoodCooker(IFoodCookerPresenter& presenter, IFacilityGetter& facilityGetter, IFeverChecker& feverChecker,
                       IAudioPlayer& audioPlayer, ITimer& timer, Random& random)
    : m_Presenter(presenter), m_FacilityGetter(facilityGetter), m_FeverChecker(feverChecker),
      m_AudioPlayer(audioPlayer), m_Timer(timer), m_Random(random)
{
    facilityGetter.onEnable().Subscribe(*this, [this] { UpdateFacility(); });
}

void FoodCooker::Cook(const FoodMasterData& foodData)
{
    m_SaveData.m_CookFoodList.push_back(foodData);
    StartCookSE();
}

// Counts portions, not batches: two batches of 3 make 6.
int FoodCooker::GetReserveCookCount(int foodId) const
{
    int count = 0;
    for (const FoodMasterData& batch : m_SaveData.m_CookFoodList)
        if (batch.m_Id == foodId)
            count += batch.m_CookCount;
    return count;
}

void FoodCooker::Load(FoodCookerSaveData saveData)
{
    m_SaveData = std::move(saveData);
    // Choosing a sound reads the front batch, so the queue must not be empty.
    if (!IsIdle())
        StartCookSE();
    UpdateFacility();
}

void FoodCooker::Tick()
{
    // Cooking goes first, so the view shows the next batch, or rest, in the same frame that a
    // batch ends.
    UpdateCook();
    UpdateView();
}

void FoodCooker::UpdateFacility()
{
    // Summed afresh each time, so an upgrade that is reported twice does not count twice.
    m_AddFacilitySpeed = 0;
    for (const int index : {1, 2, 3})
        m_AddFacilitySpeed += m_FacilityGetter.GetFloat(FacilityEffect::CookSpeed, index);
}

void FoodCooker::UpdateCook()
{
    if (IsIdle())
        return;
    const float cookSpeed = m_FeverChecker.IsFever() ? s_FeverCookSpeed : s_DefaultCookSpeed;
    // In a fever, with a facility bonus of 0.5, a frame of 16 ms counts as 16 * 3 * 1.5 = 72 ms.
    m_SaveData.m_CookTime += m_Timer.deltaTimeMillisecond() * cookSpeed * (1 + m_AddFacilitySpeed);
    if (m_SaveData.m_CookTime >= static_cast<float>(CookTimeMax()))
        FinishBatch();
}

void FoodCooker::FinishBatch()
{
    std::vector<FoodMasterData>& queue = m_SaveData.m_CookFoodList;
    // The batch leaves the queue and the time is cleared before anybody is told, so a subscriber
    // may order more. Time beyond the batch's end is dropped, and one batch at most ends per
    // frame.
    FoodMasterData food = std::move(queue.front());
    queue.erase(queue.begin());
    m_SaveData.m_CookTime = 0;
    // Emptying the name lets the next order choose a new sound.
    if (IsIdle())
        m_AudioPlayer.StopSE(std::exchange(m_NowCookSeName, {}));
    m_OnCookState.Force(false);
    m_OnCook.Publish(std::move(food));
}

void FoodCooker::UpdateView()
{
    if (IsIdle())
    {
        m_Presenter.UpdateRest();
        return;
    }
    m_OnCookState.Force(true);
    m_Presenter.UpdateCookTime(m_SaveData.m_CookTime, static_cast<float>(CookTimeMax()),
                               static_cast<int>(m_SaveData.m_CookFoodList.size()));
}

// One sound lasts until the queue is empty.
void FoodCooker::StartCookSE()
{
    if (!m_NowCookSeName.empty())
        return;
    m_NowCookSeName = GetCookSE(CookTimeMax());
    m_AudioPlayer.Loop(m_NowCookSeName);
}

std::string_view FoodCooker::GetCookSE(int cookTime)
{
    // A batch of 4500 ms suits eight sounds, the seven without a limit and the one from 4000, and
    // the draw is among those.
    const auto suits = [cookTime](const CookSE& sound) { return cookTime >= sound.limit; };
    return s_CookSEList[m_Random.Range(0, static_cast<int>(std::ranges::count_if(s_CookSEList, suits)))].name;
}
}
