/*
 * Runs the facility dialog: it opens the view with the repository's facilities and the player's
 * coins, and carries out the purchase that a row asks for. A purchase ends by popping the modal,
 * so the open list is not refreshed.
 */
#include "kitchen/facilities/FacilityListModal.h"

#include "foundation/contracts/Game.h"
#include "foundation/data/SoundNameKeys.h"
#include "foundation/player/PlayerDataController.h"

namespace Kettlemoor
{
FacilityListModal::FacilityListModal(DialogContext& context, IFacility& facility, const FacilityRepository& repository,
                                     PlayerDataController& playerDataController,
                                     IGameInformationController& information, ILocalizeController& localizeController)
    : Dialog(context, ModalIndex::Facility, "FacilityListView"), m_Facility(facility), m_Repository(repository),
      m_PlayerDataController(playerDataController), m_Information(information), m_LocalizeController(localizeController)
{
}

Task<> FacilityListModal::Begin()
{
    // Both tables are awaited before the view opens, since its rows bind names and explanations
    // from the first.
    co_await m_LocalizeController.PreloadTable("Facility");
    co_await m_LocalizeController.PreloadTable("UI");
    co_await m_Presenter.Open(m_Repository.CreateViewData(), m_Repository.dataList(),
                              m_PlayerDataController.GetHaveCoin());
}

void FacilityListModal::Connect(FacilityListView& view)
{
    view.onBuy().Subscribe(*this, [this](const FacilityData& data) { Buy(data); });
}

void FacilityListModal::Buy(const FacilityData& data)
{
    m_AudioPlayer.Sound(SoundNameKeys::seClick);
    // The player's data comes before Enable, so that those who hear of the new upgrade find it
    // updated. The row has already settled whether the coins suffice.
    m_PlayerDataController.UpdateFromFacilityData(data);
    m_Facility.Enable(data);
    m_AudioPlayer.Sound(SoundNameKeys::seTimeZoneChange);
    m_Information.PlayNewFacility(data.m_AddInformation);
    m_Changer.Pop();
}
}
