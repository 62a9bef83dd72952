#pragma once

#include <string>
#include <vector>

namespace Kettlemoor
{
class GameLifetimeScope;
struct MasterData;
struct SaveData;
}

// What must hold however the game is played. Each throws a std::runtime_error that says what does not.
namespace Drive
{
class Driver;

void NoErrorWasLoggedSince(int errorCount);
void NoSeatIsHeldWithoutAGuest(const Kettlemoor::SaveData& game);
void ReservationsAreWithinTheStock(const Kettlemoor::SaveData& game);
void ASaveWouldBeAccepted(const Kettlemoor::SaveData& game, const Kettlemoor::MasterData& master);
// There is no shop on the title screen.
void NoEffectLoopsWithoutItsCause(const std::vector<std::string>& sounds, Kettlemoor::GameLifetimeScope* shop);
// It does not hold while one piece fades into the next.
void NoMusicLoopsWithoutItsCause(const std::vector<std::string>& sounds, Kettlemoor::GameLifetimeScope* shop);
void AReloadLosesNothing(const Kettlemoor::SaveData& before, const Kettlemoor::SaveData& after);
// Goes there, by the back key where that works and by taps where it does not.
void TheShopCanBeGotBackTo(Driver& driver);
}
