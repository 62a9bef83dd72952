#pragma once

#include "foundation/data/FindById.h"
#include "foundation/data/MasterData.h"

#include <optional>

namespace Kettlemoor
{
class GameLifetimeScope;
class IFeverChecker;
}

namespace Drive
{
// What the bot knows of the shop, answers included. It has only the const side of the game, because several of the
// game's own lookups make a record of what they are asked about. It lasts no longer than the shop's scene.
class Sight
{
public:
    using Food = Kettlemoor::FoodMasterData;
    using Episode = Kettlemoor::StoryTriggerData;
    using Request = Kettlemoor::RequestRamenData;

    explicit Sight(Kettlemoor::GameLifetimeScope& shop);

    const Kettlemoor::GameLifetimeScope& shop;
    const Kettlemoor::MasterData& master;

    const Kettlemoor::PlayerData& Player() const;
    int Stamina() const;
    bool IsFever() const;
    bool IsTelevisionOn() const;
    bool IsTelephoneRinging() const;

    const Food& FoodOf(int foodId) const { return *FindById(master.m_FoodDataList, foodId); }
    Kettlemoor::FoodSaveData ProgressOf(int foodId) const;
    bool CanCook(int foodId) const;
    // These two count what is on the stove as done.
    int PortionsOf(int foodId) const;
    int BatchesToLevel(int foodId, int level) const;
    // From 1.
    std::optional<int> StockSlotOf(int foodId) const;

    Kettlemoor::CustomerSaveData StandingOf(int customerId) const;
    bool ComesToday(int customerId) const;
    bool HasHeard(const Episode& episode) const;
    // The main episode whose icon is up, or 0.
    int MainEpisodeDue() const;
    bool HasSeenEnding() const;

    Kettlemoor::RequestRamenSaveData StateOf(const Request& request) const;
    const Kettlemoor::CreateRamenData& AnswerTo(const Request& request) const;
    // The foods that its base and its ingredients come from.
    std::vector<int> FoodsBehind(const Request& request) const;

    // Every food, request and story is done; an order's talk is a story.
    bool IsComplete() const;

private:
    Kettlemoor::IFeverChecker& m_Fever;
};
}
