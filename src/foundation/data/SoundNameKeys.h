/*
 * Gives each piece of music and each effect a named constant holding its address as text, so that
 * a misspelt name fails to compile instead of failing at play time. The array at the end gathers
 * the same constants for code that must walk through them. Nothing in the language ties the two
 * together: a constant added here reaches the array only when it is entered there as well. The
 * array takes its length from its entries, so no count needs changing.
 */
#pragma once

// The address of every piece of music and every effect.
namespace Kettlemoor::SoundNameKeys
{
// The texts are literals, which live as long as the program, so a pointer to one may be stored
// freely. Comparing two of these constants with == compares pointers and not letters; to compare
// with a text from elsewhere, make a std::string_view or std::string first.
inline constexpr const char* bgmEnding = "BGM_Ending";
// The texts follow no single pattern of upper and lower case: this one ends in a small "noon",
// while the ending's has a capital. Copy an address exactly and do not build it from the
// constant's name.
inline constexpr const char* bgmNoon = "BGM_noon";
inline constexpr const char* bgmEvening = "BGM_evening";
inline constexpr const char* bgmNight = "BGM_night";
inline constexpr const char* bgmFever = "BGM_Fever";
inline constexpr const char* bgmOspryFever = "BGM_Ospry_Fever";
// Here the kind of sound stands at the end of the address, so a test for a leading "BGM_" would
// not recognise this as music.
inline constexpr const char* bgmKettlemoor = "Kettlemoor_BGM";

// The effects begin here. The prefix of the constant, se or bgm, is the only mark of the kind that
// holds throughout, and it does not exist at run time.
inline constexpr const char* seClick = "SE_Click";
inline constexpr const char* seCancel = "SE_Cancel";
inline constexpr const char* seSplash = "SE_Splash";
// The cooking sounds are separate constants, so a number has to be mapped to one of them by the
// caller. Their places in the array are not their numbers: seCook1 is all[10], after seven pieces
// of music and three other effects, and an entry put in before it would move it.
inline constexpr const char* seCook1 = "Kettlemoor_SE_Cook1";
inline constexpr const char* seCook2 = "Kettlemoor_SE_Cook2";
inline constexpr const char* seCook3 = "Kettlemoor_SE_Cook3";
inline constexpr const char* seCook4 = "Kettlemoor_SE_Cook4";
inline constexpr const char* seCook5 = "Kettlemoor_SE_Cook5";
inline constexpr const char* seCook6 = "Kettlemoor_SE_Cook6";
inline constexpr const char* seCook7 = "Kettlemoor_SE_Cook7";
inline constexpr const char* seCook_lmit4 = "Kettlemoor_SE_Cook_limit4";
inline constexpr const char* seCook_limit5 = "Kettlemoor_SE_Cook_limit5";
inline constexpr const char* seCookFinish = "SE_CookFinish";
inline constexpr const char* seWash = "SE_Wash";
inline constexpr const char* seAddDish = "SE_AddDish";
inline constexpr const char* seOrder = "SE_Order";
inline constexpr const char* seOrderClick = "SE_OrderClick";
inline constexpr const char* seCoin = "SE_Coin";
inline constexpr const char* seSweet = "SE_Sweat";
inline constexpr const char* seStory = "SE_Story";
inline constexpr const char* seTvPlay = "SE_TvPlay";
inline constexpr const char* seTvStop = "SE_TvStop";
inline constexpr const char* seTakeout = "SE_Takeout";
inline constexpr const char* seCallStop = "SE_CallStop";
inline constexpr const char* seCall = "SE_Call";
inline constexpr const char* seIncorrect = "SE_Incorrect";
inline constexpr const char* seCorrect = "SE_Correct";
inline constexpr const char* seTakeoutSuccess = "SE_TakeoutSuccess";
inline constexpr const char* seTakeoutFailed = "SE_TakeoutFailed";
inline constexpr const char* seTakeoutCome = "SE_TakeoutCome";
inline constexpr const char* seInfo = "SE_Info";
inline constexpr const char* seNewCustomer = "SE_NewCustomer";
inline constexpr const char* seLevelUp = "SE_LevelUp";
inline constexpr const char* seTimeZoneChange = "SE_TimeZoneChange";
// Some effects carry the game's name before "SE_", so an address cannot be recognised as an effect
// by its first three letters.
inline constexpr const char* seDoorClose = "Kettlemoor_SE_DoorClose";
inline constexpr const char* seDoorOpen = "Kettlemoor_SE_DoorOpen";
inline constexpr const char* seDemaeChirin = "SE_DemaeChirin";
inline constexpr const char* seRamenDevelopmentSuccess = "Kettlemoor_SE_DevelopmentSuccess";
// The constant says Failed and the address Failure, so a search for one does not find the other.
// The explosion below is an address of its own, not a variant derived from this one.
inline constexpr const char* seRamenDevelopmentFailed = "Kettlemoor_SE_DevelopmentFailure";
inline constexpr const char* seRamenDevelopmentFailedExplosion = "Kettlemoor_SE_Explosion";
inline constexpr const char* seIngredientGet = "Kettlemoor_SE_IngredientsGet";

// The content check holds this list and the baked sounds to each other.
inline constexpr const char* all[] = {bgmEnding,
                                      bgmNoon,
                                      bgmEvening,
                                      bgmNight,
                                      bgmFever,
                                      bgmOspryFever,
                                      bgmKettlemoor,
                                      seClick,
                                      seCancel,
                                      seSplash,
                                      seCook1,
                                      seCook2,
                                      seCook3,
                                      seCook4,
                                      seCook5,
                                      seCook6,
                                      seCook7,
                                      seCook_lmit4,
                                      seCook_limit5,
                                      seCookFinish,
                                      seWash,
                                      seAddDish,
                                      seOrder,
                                      seOrderClick,
                                      seCoin,
                                      seSweet,
                                      seStory,
                                      seTvPlay,
                                      seTvStop,
                                      seTakeout,
                                      seCallStop,
                                      seCall,
                                      seIncorrect,
                                      seCorrect,
                                      seTakeoutSuccess,
                                      seTakeoutFailed,
                                      seTakeoutCome,
                                      seInfo,
                                      seNewCustomer,
                                      seLevelUp,
                                      seTimeZoneChange,
                                      seDoorClose,
                                      seDoorOpen,
                                      seDemaeChirin,
                                      seRamenDevelopmentSuccess,
                                      seRamenDevelopmentFailed,
                                      seRamenDevelopmentFailedExplosion,
                                      seIngredientGet};
}
