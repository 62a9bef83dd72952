/*
 * Lets code subscribe to request events and send commands, which are dropped. Methods that would
 * have to give back a result throw std::logic_error instead. It suits tests in which the manager
 * must be present but is not consulted.
 */
#pragma once

#include "foundation/contracts/Ramen.h"
#include "ramen/requests/RequestRamenViewData.h"

#include <stdexcept>

namespace Kettlemoor
{
// Can be listened to and loaded, but never speaks, and answers no question.
class MockRequestRamenManager : public IRequestRamenManager
{
public:
    ReadOnlyReactiveProperty<bool>& onSetNewFlag() override { return m_OnSetNewFlag; }
    Observable<>& onCloseRequestReceipt() override { return m_OnCloseRequestReceipt; }
    Observable<RequestRamenData>& onAddRequestedRamen() override { return m_OnAddRequestedRamen; }
    Observable<int>& onAddCreatedRamen() override { return m_OnAddCreatedRamen; }

    // The saved records are discarded, and requestRamenSaveDataList throws rather than giving an
    // empty list, so nothing loaded can be read back.
    void Load(std::vector<RequestRamenSaveData>) override {}
    void AddRequestedRamen(int) {}
    void AddCreatedRamen(int, int) {}
    void SendReceipedInformation() {}
    void CloseRequestReceipt() {}
    // Leaves m_OnSetNewFlag untouched, so its subscribers see no change.
    void SetNewFlag(const RequestRamenData&) {}

    const std::vector<RequestRamenSaveData>& requestRamenSaveDataList() const override { Refuse(); }
    // Throws rather than answering false, so the caller cannot take it for an ordinary refusal.
    bool SetDeliveryRequestRamenData(int) override { Refuse(); }
    bool SetStoryRequestRamenData(int, int) override { Refuse(); }
    bool CheckNew() const override { Refuse(); }
    RequestRamenSaveData& GetSaveData(int) { Refuse(); }
    std::optional<RequestRamenDetailData> CreateDetailData(const RequestRamenData&) { Refuse(); }
    RequestRamenViewData CreateViewData() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("not implemented"); }

    ReactiveProperty<bool> m_OnSetNewFlag;
    Subject<> m_OnCloseRequestReceipt;
    Subject<RequestRamenData> m_OnAddRequestedRamen;
    Subject<int> m_OnAddCreatedRamen;
};
}
