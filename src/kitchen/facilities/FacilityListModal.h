/*
 * A dialog that joins the facility list view to the facility records, the player's data and the
 * shared controllers. It keeps references alone, so everything handed to the constructor must
 * outlive it.
 */
#pragma once

#include "framework/modals/Dialog.h"
#include "kitchen/facilities/FacilityListView.h"
#include "kitchen/facilities/FacilityRepository.h"

namespace Kettlemoor
{
class IGameInformationController;
class PlayerDataController;

using FacilityListPresenter = Presenter<FacilityListView>;

// Where facilities are bought. A purchase closes it, so that the player sees the new thing arrive.
class FacilityListModal : public Dialog<FacilityListPresenter>
{
public:
    FacilityListModal(DialogContext& context, IFacility& facility, const FacilityRepository& repository,
                      PlayerDataController& playerDataController, IGameInformationController& information,
                      ILocalizeController& localizeController);

    Task<> Begin() override;

private:
    void Connect(FacilityListView& view) override;
    void Buy(const FacilityData& data);

    IFacility& m_Facility;
    // Const, so Buy cannot call Enable on it; a purchase has to be recorded by way of another
    // collaborator.
    const FacilityRepository& m_Repository;
    PlayerDataController& m_PlayerDataController;
    IGameInformationController& m_Information;
    ILocalizeController& m_LocalizeController;
};
}
