/*
 * Gathers the controls of the workbench screen and hands their clicks on as observables, so
 * whoever holds the view decides what a click leads to. Data comes the other way: Set clears the
 * bench, SetBaseRamen and SetIngredientList fill it, and the point calls go straight to the gauge.
 * The result screen belongs to this view as well, so its two buttons are offered next to the
 * bench's own.
 */
#pragma once

#include "ramen/create/CreateRamenResult.h"
#include "ramen/create/CreateRamenResultView.h"
#include "ramen/create/CreateRamenSlot.h"
#include "ramen/create/RamenCreatePointGauge.h"

namespace Kettlemoor
{
// The bowl with its slots above it, the tip, the create points, and the result screen that covers them all.
class CreateRamenView : public ModalViewBase
{
public:
    explicit CreateRamenView(Node& node);

    Observable<>& onCreate() { return m_CreateButton.onClickObserve(); }
    Observable<>& onCancel() { return m_CancelButton.onClickObserve(); }
    Observable<>& onOpenBaseRamen() { return m_SelectBaseRamen.onClickObserve(); }
    Observable<>& onOpenRamenHint() { return m_HintButton.onClickObserve(); }
    Observable<>& onOpenHelp() { return m_OnOpenHelpButton.onClickObserve(); }
    // The slot's index.
    Observable<int>& onSelectIngredient() { return m_OnSelectIngredient; }
    // The result screen's two buttons.
    Observable<>& onRecipeCreate() { return m_Result.onPositive(); }
    Observable<>& onCloseObserve() { return m_Result.onClose(); }

    // Clears the bench for a request.
    void Set(const CreateRamenData& development, const std::vector<IngredientData>& ingredientList,
             const RequestRamenData& request);
    void SetIngredientList(const std::vector<IngredientData>& ingredientList);
    // Without a base it does nothing.
    void SetBaseRamen(int baseRamenFoodId, const std::string& imageName);
    // Just passes the flag to the button. Whether the bench is ready for cooking is for the caller
    // to work out.
    void EnableCreate(bool enabled) { m_CreateButton.SetInteractable(enabled); }

    void UpdateRamenCreatePoint(const RamenCreatePointViewData& data) { m_Gauge.Show(data); }
    void FullRecoverRamenCreatePoint() { m_Gauge.PlayFullRecover(); }
    // The result and its text are taken by value, so the task has copies of its own and does not
    // lean on the caller's variables while it is pending.
    Task<> SetResult(CreateRamenResult resultData, std::string resultText, int addFoodId);

private:
    // These references are bound by name while the view is constructed. A node renamed in the
    // layout has to be renamed here too, and none of them can be pointed at another control later.
    ButtonBase& m_OnOpenHelpButton = Part<ButtonBase>("m_OnOpenHelpButton");
    ButtonBase& m_CreateButton = Part<ButtonBase>("m_CreateButton");
    ButtonBase& m_CancelButton = Part<ButtonBase>("m_CancelButton");
    ButtonBase& m_HintButton = Part<ButtonBase>("m_HintButton");
    ButtonBase& m_SelectBaseRamen = Part<ButtonBase>("m_SelectBaseRamen");
    Label& m_BaseRamenName = Part<Label>("m_BaseRamenName");
    Image& m_BaseRamenImage = Part<Image>("m_BaseRamenImage");
    Image& m_EmptyBaseRamenImage = Part<Image>("m_EmptyBaseRamenImage");
    Label& m_RamenCreateTips = Part<Label>("m_RamenCreateTips");
    Image& m_RequestCustomerIcon = Part<Image>("m_RequestCustomerIcon");
    Label& m_NeedPoint = Part<Label>("m_NeedPoint");
    std::vector<CreateRamenSlot*> m_SlotList = AttachAll<CreateRamenSlot>("Slot");
    RamenCreatePointGauge& m_Gauge = Attach<RamenCreatePointGauge>("CreatePoints");
    CreateRamenResultView& m_Result = Attach<CreateRamenResultView>("m_ResultObject");
    Subject<int> m_OnSelectIngredient;
};
}
