#pragma once

#include "delivery/result/DeliveryResultPresenter.h"
#include "foundation/data/CustomerData.h"
#include "framework/modals/Dialog.h"

namespace Kettlemoor
{
class DeliveryManager;
class IStoryRepository;
class PlayerDataController;

// Opens by itself when the staff is back. Closing it pays a correct delivery, starts its talk and ends the order, all
// in one frame, so that no save can fall between them.
class DeliveryResult : public Dialog<DeliveryResultPresenter>
{
public:
    DeliveryResult(DialogContext& context, DeliveryManager& manager, PlayerDataController& player,
                   IStoryRepository& storyRepository, ILocalizeController& localizeController,
                   const std::vector<CustomerMasterData>& customerDataList);

    Task<> Begin() override;
    Task<> Close() override;

private:
    void Connect(DeliveryResultView& view) override;
    void OnBack() override { m_Presenter.Proceed(); }
    void Reward(const DeliveryData& order);

    DeliveryManager& m_Manager;
    PlayerDataController& m_Player;
    IStoryRepository& m_StoryRepository;
    ILocalizeController& m_LocalizeController;
    const std::vector<CustomerMasterData>& m_CustomerDataList;
};
}
