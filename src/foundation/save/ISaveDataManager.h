#pragma once

#include "foundation/Prelude.h"

namespace Kettlemoor
{
enum class LoadResult
{
    // The saved game, or a new one, is ready to be played.
    Ready,
    // The services hold half a game. Build the scene again: the next load starts a new one.
    RestartScene,
};

class ISaveDataManager
{
public:
    virtual ~ISaveDataManager() = default;

    // The last chance to settle what is in mid-air.
    virtual Observable<>& onBeforeSave() = 0;
    // Does nothing before loading has ended. A failure to write is thrown, and the old file stands.
    virtual void Save() = 0;
    // The same, but a failure is logged and gives false. It is then for the caller to tell the player.
    [[nodiscard]] virtual bool TrySave() = 0;
    [[nodiscard]] virtual LoadResult Load() = 0;
};
}
