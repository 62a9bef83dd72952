#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/RamenViewData.h"

#include <optional>
#include <utility>

// What ramen development offers the rest of the game.
namespace Kettlemoor
{
// Which requests have been received and answered.
class IRequestRamenManager
{
public:
    virtual ~IRequestRamenManager() = default;

    virtual ReadOnlyReactiveProperty<bool>& onSetNewFlag() = 0;
    virtual const std::vector<RequestRamenSaveData>& requestRamenSaveDataList() const = 0;
    // The receipt of a request that came by a story has closed.
    virtual Observable<>& onCloseRequestReceipt() = 0;
    virtual Observable<RequestRamenData>& onAddRequestedRamen() = 0;
    // The developed food's id.
    virtual Observable<int>& onAddCreatedRamen() = 0;

    // Each prepares the receipt, and says whether the request exists and is still to be received.
    virtual bool SetDeliveryRequestRamenData(int requestRamenId) = 0;
    virtual bool SetStoryRequestRamenData(int talkId, int requestRamenId) = 0;
    virtual void Load(std::vector<RequestRamenSaveData> requestRamenSaveDataList) = 0;
    virtual bool CheckNew() const = 0;
};

class ICreateRamenManager
{
public:
    virtual ~ICreateRamenManager() = default;

    // The player wants to cook the ramen just developed.
    virtual Observable<FoodMasterData>& onOpenRecipeDetail() = 0;
};

// The points that an attempt costs, which come back with time.
class IRamenCreatePointController
{
public:
    virtual ~IRamenCreatePointController() = default;

    virtual Observable<>& onUpdate() = 0;
    virtual Observable<>& onFullRecover() = 0;
    virtual const RamenCreatePointData& ramenCreatePointData() const = 0;
    virtual void SetRamenCreatePointData(const RamenCreatePointData& ramenCreatePointData) = 0;
    virtual float recoverDefaultTime() const = 0;

    // Takes the record and catches up on the time since.
    virtual void Load(const RamenCreatePointData& ramenCreatePointData) = 0;
    virtual void Use(const RequestRamenData& requestRamenData) = 0;
    // Seconds until they are full.
    virtual float GetRecoverTime() const = 0;
    virtual void FullRecover() = 0;
    virtual RamenCreatePointViewData CreateViewData() const = 0;
};

// Hint points, and the hints bought with them.
class IRamenHintController
{
public:
    virtual ~IRamenHintController() = default;

    virtual const RamenHintSaveData& ramenHintSaveData() const = 0;
    virtual void SetRamenHintSaveData(const RamenHintSaveData& ramenHintSaveData) = 0;
    virtual void Load(const RamenHintSaveData& ramenHintSaveData) = 0;
};

class IIngredientRepository
{
public:
    virtual ~IIngredientRepository() = default;

    virtual const std::vector<IngredientData>& dataList() const = 0;
    // Takes over which of them are open.
    virtual void Load(const std::vector<IngredientData>& ingredientDataList) = 0;
};

// The kinds of help, which also tag its pages. TUTORIAL is only a tag: the pages that both first-time kinds share.
enum class RamenHelpType
{
    NORMAL,
    INTRO,
    DEVELOP,
    TUTORIAL,
};

// Which help pages the player has been shown.
struct RamenHelpChecker
{
    bool isFinishFirstRamenRequest = false;
    bool isFinishFirstRamenCreate = false;
    // The first request, whose notice waits until its help has closed.
    std::optional<RequestRamenData> informationRequestRamenData;

    // The kind to open now, which from then on counts as shown.
    RamenHelpType GetHelpType()
    {
        if (!std::exchange(isFinishFirstRamenRequest, true))
            return RamenHelpType::INTRO;
        return std::exchange(isFinishFirstRamenCreate, true) ? RamenHelpType::NORMAL : RamenHelpType::DEVELOP;
    }
};
}
