#pragma once

#include "foundation/contracts/Ramen.h"
#include "foundation/data/Parameter.h"

namespace Kettlemoor
{
// The purse of hint points, which failed attempts fill, and the slots bought with them. A bought slot stays open.
class RamenHintController : public IRamenHintController
{
public:
    explicit RamenHintController(IParameter& parameter);

    // The slot that has just been bought.
    Observable<int>& onOpen() { return m_OnOpen; }
    // Points were added. A purchase raises onOpen alone.
    Observable<>& onUpdatePoint() { return m_OnUpdatePoint; }

    const RamenHintSaveData& ramenHintSaveData() const override { return m_RamenHintSaveData; }
    void SetRamenHintSaveData(const RamenHintSaveData& saveData) override { m_RamenHintSaveData = saveData; }
    void Load(const RamenHintSaveData& saveData) override { m_RamenHintSaveData = saveData; }
    int points() const { return m_RamenHintSaveData.m_RamenHintPoint; }

    // Buys a slot. False if it is open already or too dear.
    bool Use(const RamenHintData& ramenHintData, int openHintIndex);
    void AddPoint(int addPoint);
    RamenHintOpenData GetOpenHintSaveData(const RamenHintData& ramenHintData) { return EntryOf(ramenHintData); }
    void SetPointDebug(int pointValue);

private:
    RamenHintOpenData& EntryOf(const RamenHintData& sheet);

    Subject<int> m_OnOpen;
    Subject<> m_OnUpdatePoint;
    RamenHintSaveData m_RamenHintSaveData;
};
}
