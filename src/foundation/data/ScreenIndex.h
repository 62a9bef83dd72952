#pragma once

namespace Kettlemoor
{
// The full screens. No menu bears Empty: the menu machine's "none" is -1.
enum class MenuIndex
{
    Empty,
    Splash,
    Title,
    Game,
    Interstitial,
    RewardMovie,
};

// The dialogs. No dialog bears Empty: the modal machine's "none" is -1.
enum class ModalIndex
{
    Empty,
    Info,
    Confirm,
    Setting,
    Language,
    Help,
    StaffRoll,
    AdTracking,
    SelfBanner,
    Recipe,
    RecipeDetail,
    RecipeComplete,
    Hint,
    Bustle,
    StoryList,
    StoryDetail,
    Story,
    StoryLog,
    Ending,
    Delivery,
    DeliveryRecipe,
    DeliveryResult,
    Facility,
    Makeover,
    MakeoverDetail,
    RequestRamen = 26,
    RequestRamenReceipt,
    CreateRamen,
    RequesRamenCreated,
    BaseRamen,
    Ingredient,
    RamenHint,
    RamenHelp,
    Share,
    Interstitial,
    Reward,
    ReviewModal,
    Tutorial,
    Error,
    Debug,
};
}
