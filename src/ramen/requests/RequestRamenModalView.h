/*
 * Declares the tabbed request list. The data and the chosen tab are kept as members, so that a
 * change of tab can be served without another Set.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/views/ListSheetView.h"
#include "ramen/requests/RequestRamenViewData.h"

namespace Kettlemoor
{
// Two tabs: the open requests, which are the sheet's own list, and the developed ones.
class RequestRamenModalView : public Pendral::ListSheetView
{
public:
    explicit RequestRamenModalView(Node& node);

    // Carries rows of both kinds; the receiver tells them apart by m_IsCreated.
    Observable<RequestRamenDetailData>& onOpenNext() { return m_OnOpenNext; }

    void Set(RequestRamenViewData data);

private:
    // Must empty the second list as well, or its rows would pile up with each Set.
    void ClearRows() override;
    void InitContents();
    void InitDevelopentStatus(DevelopmentStatus status);
    void SetNoDataText();

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    ScrollView& m_CreatedScrollRect = Part<ScrollView>("m_CreatedScrollRect");
    Prototype& m_CreatedContentTemplate = Part<Prototype>("m_CreatedContentTemplate");
    Node& m_NoData = Part("m_NoData");
    Label& m_NoDataText = Part<Label>("m_NoDataText");
    Node& m_RamenRequestComplete = Part("m_RamenRequestComplete");

    Subject<RequestRamenDetailData> m_OnOpenNext;
    RequestRamenViewData m_Data;
    // Outlasts Set, so fresh data appears under the tab the player left open.
    DevelopmentStatus m_SelectStatus = DevelopmentStatus::Incomplete;
};
}
