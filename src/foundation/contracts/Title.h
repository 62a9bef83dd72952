#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/PlayerData.h"

// What the front-end dialogs offer the rest of the game.
namespace Kettlemoor
{
class ISetting
{
public:
    virtual ~ISetting() = default;

    // The player has flipped the music switch.
    virtual Observable<bool>& changeBgmEnable() = 0;
};

// Decides when to ask the player what they think of the game.
class IReview
{
public:
    virtual ~IReview() = default;

    virtual const ReviewData& reviewData() const = 0;

    // Counts the load, and may open the prompt.
    virtual void Load(const ReviewData& saveData) = 0;
    virtual void SetEnding() = 0;
};

// The key, in the table "UI", of what the error dialog says next.
struct ErrorModalRepository
{
    static constexpr const char* saveFailedKey = "STR_ERROR_SAVE";

    std::string errorMessageKey;
};
}
