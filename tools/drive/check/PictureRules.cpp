/*
 * Tries the pictures that the master data calls for with the game's own loaders, and reports the
 * ones that do not load. CheckPictures puts up a single Image and lends it first to CheckMenu, for
 * food and facilities, and then to CheckCast, for people. The loads follow one another on that
 * Image; only their success counts, not what it shows at the end.
 */
#include "drive/check/Check.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "foundation/LoadUtility.h"

namespace Drive
{
using namespace Kettlemoor;
using namespace LoadUtility;

namespace
{
void CheckMenu(const MasterData& master, Engine::Image& image, Report& report)
{
    for (const FoodMasterData& food : master.m_FoodDataList)
    {
        const Report::Place place = report.Record("Food", food.m_Id);
        place.Require(LoadFoodIcon(image, food.m_Id), "it has an icon");
        // For other foods the left side is already true, so no large picture is looked for.
        place.Require(food.m_FoodType != FoodType::Ramen || LoadRamenImage(image, food.m_Id),
                      "a ramen has a large picture");
    }
    for (const IngredientData& ingredient : master.m_IngredientDataList)
        report.Record("Ingredient", ingredient.m_Id).Require(LoadGuzaiIcon(image, ingredient.m_Id), "it has an icon");
    for (const BaseRamenData& base : master.m_BaseRamenDataList)
        report.Record("BaseRamen", base.m_Id).Require(LoadBaseRamenImage(image, base.m_ImageName), "it has a picture");
    // These names are tried whether or not a base in the master data uses them.
    for (const char* soup : {"CURRY", "SIO", "TONKOTSU", "SESAME", "MISO"})
        report.File("sprites/BaseRamenAtlas")
            .Require(LoadBaseRamenImage(image, soup), fmt::format("it holds {}", soup));
    for (const FacilityData& facility : master.m_FacilityDataList)
        report.Record("Facility", facility.m_Id)
            .Require(LoadFacilityIcon(image, facility.m_ListImageName), "it has a list picture");
}

void CheckCast(const MasterData& master, Engine::Image& image, Report& report)
{
    for (const CustomerMasterData& customer : master.m_CustomerDataList)
    {
        const Report::Place place = report.Record("Customer", customer.m_Id);
        const bool isMain = customer.m_Type == CustomerMasterData::CustomerType::Main;
        // A Main needs the notice picture even if he never enters; a Mob needs it only if he can.
        place.Require(!(isMain || customer.m_CanEntry) || LoadCustomerInformationIcon(image, customer.m_Id),
                      "a guest, or the owner of a story, has a notice picture");
        place.Require(!isMain || LoadCustomerImage(image, customer.m_Id), "the owner of a story has a portrait");
    }
    // Goes line by line, because a face may be used in one line only. If the marker fails, the
    // face is not tried, and the message is the same for both.
    for (const StoryData& story : master.m_StoryDataList)
        for (const TalkData& line : story.m_TalkDataList)
            if (line.m_CharacterId != 0)
                report.Record("StoryData", story.m_Id)
                    .Require(LoadCustomerIcon(image, line.m_CharacterId) &&
                                 LoadCustomerFacialImage(image, line.m_CharacterId, line.m_Face),
                             fmt::format("the speaker of line {} has a marker, and that face", line.m_Id));
}
}

void CheckPictures(const MasterData& master, Engine::Runtime& runtime, Report& report)
{
    // The Easel is not taken down here. The runtime that CheckContent passes in ends with that
    // call.
    Engine::Image& image = runtime.stage.SceneLayer().AddChild("Easel").Add<Engine::Image>();
    CheckMenu(master, image, report);
    CheckCast(master, image, report);
}
}
