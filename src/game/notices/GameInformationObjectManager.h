#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/CustomerData.h"
#include "foundation/data/RamenData.h"
#include "game/notices/NoticeQueue.h"

namespace Kettlemoor
{
class IFeverChecker;

// Decides when each notice is shown. Three kinds appear at once; the others wait their turn, and wait out a fever.
class GameInformationObjectManager : public Component
{
public:
    GameInformationObjectManager(Node& node, IFeverChecker& feverChecker);

    void SetShopLevelUp();
    void SetOverStock();
    void SetRamenHintPoint(const std::string& pointText);

    // One of each can be pending.
    void SetTv() { m_SetPlayTv = true; }
    void SetDelivery() { m_SetPlayDelivery = true; }
    void SetStaminaRecover(std::string localizeEntry) { m_SetRecoverStamina = std::move(localizeEntry); }

    void SetNewFacility(std::string localizeEntry) { m_NewFacilityQueue.Add(std::move(localizeEntry)); }
    void SetFoodLevelUp(FoodMasterData food) { m_FoodLevelUpQueue.Add(std::move(food)); }
    void SetNewRecipe(const std::vector<FoodMasterData>& foodList);
    void SetNewCustomer(CustomerMasterData customer) { m_NewCustomerQueue.Add(std::move(customer)); }
    void SetNewCustomerStory(StoryTriggerData story) { m_NewCustomerStoryQueue.Add(std::move(story)); }
    void SetRequestRamenReceip(RequestRamenData request) { m_NewRequestRamenReceipQueue.Add(std::move(request)); }

    void Update() override;

private:
    void UpdateShopNews();
    void UpdatePictureNews();
    // Counts the wait that the three single notices share. True when one of them may be shown.
    bool AdvanceSharedWait();
    // True when the queue is empty, and so lets the next one have its turn.
    template <class View, class Entry>
    bool Advance(NoticeQueue<Entry>& queue, std::string_view notice, std::string_view sound);
    template <class View>
    View& Show(std::string_view notice);

    IAudioPlayer& m_AudioPlayer;
    IFeverChecker& m_FeverChecker;
    Node& m_NoticeArea;
    Node& m_ModalArea;

    bool m_SetPlayTv = false;
    bool m_SetPlayDelivery = false;
    std::string m_SetRecoverStamina;
    float m_InformationWaitSecond = 0;
    NoticeQueue<std::string> m_NewFacilityQueue{0.5f};
    NoticeQueue<FoodMasterData> m_FoodLevelUpQueue;
    NoticeQueue<FoodMasterData> m_NewRecipeQueue;
    NoticeQueue<CustomerMasterData> m_NewCustomerQueue;
    NoticeQueue<StoryTriggerData> m_NewCustomerStoryQueue;
    NoticeQueue<RequestRamenData> m_NewRequestRamenReceipQueue;
    Handle<Node> m_OverStockObject;
};
}
