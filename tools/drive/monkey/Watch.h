#pragma once

#include "drive/Driver.h"
#include "engine/core/Owner.h"
#include "foundation/data/SaveData.h"

namespace Drive
{
// Holds the game to the invariants after every frame, across restarts. It only looks.
class Watch : public Driver::IWatcher, Engine::Owner
{
public:
    void AfterFrame(Driver& driver) override;
    void BeforeKill() override { m_Owed = m_Saved; }

private:
    void Listen(Driver& driver, Kettlemoor::GameLifetimeScope* shop);
    void LookRound(const Driver& driver, Kettlemoor::GameLifetimeScope& shop);
    void Follow(const Driver& driver, Kettlemoor::GameLifetimeScope& shop);
    Kettlemoor::SaveData WithCoinsLanded(Kettlemoor::SaveData game) const;

    Engine::Handle<Node> m_ShopScene;
    // What the next load must bring back: after a kill, no more than was last saved. Of a tutorial, nothing.
    std::optional<Kettlemoor::SaveData> m_Owed;
    std::optional<Kettlemoor::SaveData> m_Saved;
    // The coins earned once those in the air have landed.
    int m_EarningsDue = 0;
    double m_MusicLastRight = 0;
    int m_Frames = 0;
};
}
