/*
 * Collects notices and releases them over time, in two chains that run side by side. Most setters
 * only raise a flag, store a text or fill a queue. Update then works through the shop's news and
 * the picture news, and within a chain a kind with something pending holds back those after it.
 * Showing a notice means copying its template into the scene, after which the copy looks after its
 * own removal.
 */
#include "game/notices/GameInformationObjectManager.h"

#include "engine/scene/Prototype.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/SceneAnchorSelector.h"
#include "game/notices/NoticeViews.h"

namespace Kettlemoor
{
namespace
{
using Pendral::ISceneAnchorSelector;

constexpr float s_WaitInfoSecondMax = 6;
}

GameInformationObjectManager::GameInformationObjectManager(Node& node, IFeverChecker& feverChecker)
    : Component(node), m_AudioPlayer(Service<IAudioPlayer>()), m_FeverChecker(feverChecker),
      m_NoticeArea(*Service<ISceneAnchorSelector>().Get(SceneAnchorIndex::InformationCanvasArea)),
      m_ModalArea(*Service<ISceneAnchorSelector>().Get(SceneAnchorIndex::ModalArea))
{
}

template <class View>
View& GameInformationObjectManager::Show(std::string_view notice)
{
    return Part<Prototype>(notice).template Copy<View>(m_NoticeArea);
}

template <class View, class Entry>
bool GameInformationObjectManager::Advance(NoticeQueue<Entry>& queue, std::string_view notice, std::string_view sound)
{
    if (const std::optional<Entry> due = queue.Advance(DeltaTime()))
    {
        m_AudioPlayer.Sound(sound);
        Show<View>(notice).Init(*due);
    }
    // Giving out the last entry already makes this true, so the next queue starts counting in the
    // same frame.
    return queue.IsEmpty();
}

void GameInformationObjectManager::SetShopLevelUp()
{
    m_AudioPlayer.Sound(SoundNameKeys::seLevelUp);
    Show<ShopLevelUpView>("m_ShopLevelUp");
}

void GameInformationObjectManager::SetOverStock()
{
    // While the handle still refers to an earlier banner, further calls add nothing.
    if (!m_OverStockObject)
        m_OverStockObject = Show<OverStock>("m_OverStock").GetNode();
}

// The points are earned in a dialog, so this one goes over the dialogs.
void GameInformationObjectManager::SetRamenHintPoint(const std::string& pointText)
{
    Part<Prototype>("m_RamenHintPoint").Copy<RamenHintPointGetInformationView>(m_ModalArea).Init(pointText);
}

void GameInformationObjectManager::SetNewRecipe(const std::vector<FoodMasterData>& foodList)
{
    for (const FoodMasterData& food : foodList)
        m_NewRecipeQueue.Add(food);
}

void GameInformationObjectManager::Update()
{
    // Returning here freezes the countdowns of both chains where they stand, while the setters go
    // on collecting.
    if (m_FeverChecker.IsFever())
        return;
    UpdateShopNews();
    UpdatePictureNews();
}

// Each kind waits for those above it.
void GameInformationObjectManager::UpdateShopNews()
{
    if (m_SetPlayTv)
    {
        if (!AdvanceSharedWait())
            return;
        m_SetPlayTv = false;
        Show<PlayTv>("m_PlayTv");
    }
    if (m_SetPlayDelivery)
    {
        if (!AdvanceSharedWait())
            return;
        m_SetPlayDelivery = false;
        Show<DeliveryStartView>("m_DeliveryStart");
    }
    if (!m_SetRecoverStamina.empty())
    {
        if (!AdvanceSharedWait())
            return;
        // The exchange clears the pending text as it is handed over, so the notice is not repeated
        // on the next update.
        Show<StaminaRecover>("m_StaminaRecover").Init(std::exchange(m_SetRecoverStamina, {}));
    }
    // This queue keeps its own wait, so a facility held up by the TV follows it after 0.5 seconds
    // rather than 6.
    if (const auto entry = m_NewFacilityQueue.Advance(DeltaTime()))
        Show<NewFacilityInformation>("m_NewFacility").SetLocalizeEntry(*entry);
}

// Likewise, but without regard to the shop's news.
void GameInformationObjectManager::UpdatePictureNews()
{
    using namespace SoundNameKeys;

    // The && stops at the first queue that still has entries. With two level-ups and one recipe
    // added together, the level-ups show after 1 and 3.5 seconds, and the recipe 1 second after
    // that, at about 4.5.
    if (Advance<FoodLevelUpInformationView>(m_FoodLevelUpQueue, "m_FoodLevelUp", seLevelUp) &&
        Advance<NewRecipeInformationView>(m_NewRecipeQueue, "m_NewRecipe", seInfo) &&
        Advance<NewCustomerInformationView>(m_NewCustomerQueue, "m_NewCustomer", seNewCustomer) &&
        Advance<NewCustomerStoryInformationView>(m_NewCustomerStoryQueue, "m_NewCustomerStory", seInfo))
        Advance<RequestRamenRecipeInformationView>(m_NewRequestRamenReceipQueue, "m_RequestRamen", seNewCustomer);
}

bool GameInformationObjectManager::AdvanceSharedWait()
{
    // Runs only while one of the three is pending. It starts at 0, so the first notice shows at
    // once; with the TV and a delivery both set, the delivery follows about 6 seconds later.
    m_InformationWaitSecond -= DeltaTime();
    if (m_InformationWaitSecond > 0)
        return false;
    m_InformationWaitSecond = s_WaitInfoSecondMax;
    return true;
}
}
