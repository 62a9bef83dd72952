/*
 * Shows how a delivery went and settles it. The manager's arrival event pushes this dialog, Begin
 * shows the graded foods, and Close pays for a right answer before it ends the order. The order
 * stays in the manager's save data throughout, and both the view and the reward are drawn from it.
 */
#include "delivery/result/DeliveryResult.h"

#include "delivery/DeliveryManager.h"
#include "foundation/contracts/Story.h"
#include "foundation/data/SoundNameKeys.h"
#include "foundation/player/PlayerDataController.h"

namespace Kettlemoor
{
namespace
{
constexpr int s_MainStoryPoints = 1;
}

DeliveryResult::DeliveryResult(DialogContext& context, DeliveryManager& manager, PlayerDataController& player,
                               IStoryRepository& storyRepository, ILocalizeController& localizeController,
                               const std::vector<CustomerMasterData>& customerDataList)
    : Dialog(context, ModalIndex::DeliveryResult), m_Manager(manager), m_Player(player),
      m_StoryRepository(storyRepository), m_LocalizeController(localizeController), m_CustomerDataList(customerDataList)
{
    manager.onCustomerEnter().Subscribe(*this, [this] { m_Changer.Push(ModalIndex::DeliveryResult); });
}

Task<> DeliveryResult::Begin()
{
    // Needs a stored order, or the manager throws.
    const DeliveryResultViewData viewData = m_Manager.CreateResultView();
    m_Manager.SetEnableOrder(false);
    co_await m_LocalizeController.PreloadTable("Delivery");
    co_await m_LocalizeController.PreloadTable("CharName");
    co_await m_Presenter.Open(viewData, FindById(m_CustomerDataList, viewData.m_DeliveryData.m_CustomerId)->m_Name);
}

Task<> DeliveryResult::Close()
{
    // The telephone still stays silent, since the manager does not ring while an order is pending.
    m_Manager.SetEnableOrder(true);
    co_await m_Presenter.Close();
    // Check and reward both read the stored order, so they have to come before EndOrder clears it.
    if (m_Manager.CheckSaveDataAnswer())
        Reward(*m_Manager.saveData().m_ResultData.m_DeliveryData);
    m_Manager.EndOrder();
}

void DeliveryResult::Connect(DeliveryResultView& view)
{
    view.onClose().Subscribe(*this, [this] { Dismiss(); });
}

// The coins are paid even when the sheet promised a recipe; that comes with the talk.
void DeliveryResult::Reward(const DeliveryData& order)
{
    m_AudioPlayer.Sound(SoundNameKeys::seStory);
    m_Player.AddCoin(order.m_Reward);
    // The talk is set before the story dialog is pushed, so that it is in place when the story
    // begins.
    m_StoryRepository.SetPlayingTalkData(order.m_CustomerId, order.m_TalkId, s_MainStoryPoints, order.m_RequestRamenId);
    m_Changer.Push(ModalIndex::Story);
}
}
