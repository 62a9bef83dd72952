#pragma once

namespace Kettlemoor
{
struct MasterData;
struct SaveData;

// Throws a std::runtime_error that names the first thing in a save that the game could not run with.
// Whatever the game itself can write passes, the debug menu's doings included; so does whatever its owner clamps or
// skips.
void ValidateSave(const SaveData& save, const MasterData& master);
}
