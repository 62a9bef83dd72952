/*
 * Builds the views that show master data and checks that they have room and pictures for it: an
 * entry for each story customer, a background for each story row played, and a slot for each
 * ingredient. CheckScreens runs the three checks in turn, each in its own Report::Attempt, so a
 * part missing from one view leaves the other checks running. They share only the runtime, whose
 * scene layer receives the views, and the report.
 */
#include "drive/check/Check.h"
#include "engine/Runtime.h"
#include "engine/core/Strings.h"
#include "foundation/Prelude.h"

namespace Drive
{
using namespace Kettlemoor;

namespace
{
constexpr std::size_t s_Weekdays = 7;

Node& Build(Engine::Runtime& runtime, const std::string& address)
{
    return runtime.templates.Instantiate(address, runtime.stage.SceneLayer());
}

// The cook's story has a button of its own.
void CheckStoryList(const MasterData& master, Engine::Runtime& runtime, Report& report)
{
    const std::vector<Node*> entries = Build(runtime, "StoryListView").FindAll("Customer");
    // Serves as the projection in Has, so a customer's id can be searched for directly among
    // nodes.
    const auto idOf = [](const Node* entry) { return entry->Source().Integer("m_Id"); };
    // Only customers who are neither of type Mob nor the main story's are looked for; an entry in
    // the view without a customer is no breach.
    for (const CustomerMasterData& customer : master.m_CustomerDataList)
        if (customer.m_Type != CustomerMasterData::CustomerType::Mob && customer.m_Id != StoryEntity::mainStoryId)
            report.Record("Customer", customer.m_Id)
                .Require(Has(entries, customer.m_Id, idOf), "it has an entry in the story list");
}

void CheckBackgrounds(const MasterData& master, Engine::Runtime& runtime, Report& report)
{
    const Engine::Element& background = Build(runtime, "StoryView").Get("m_Bg").Source();
    const Report::Place place = report.File(background.where);
    // A story row's m_BgId is an index into this list, from 0: with 4 names, 0 to 3 are valid and
    // 4 is a breach. The weekday list does not extend that range.
    const std::vector<std::string_view> places = Engine::Split(background.Text("m_BgList"));
    const std::vector<std::string_view> days = Engine::Split(background.Text("m_TimeZoneBgList"));
    place.Require(days.size() == s_Weekdays, "there is a background for each of the seven weekdays");
    // Both lists get the same test, and each missing picture is a breach of its own because its
    // name is part of the rule.
    for (const auto& list : {places, days})
        for (const std::string_view sprite : list)
            place.Require(runtime.sprites.Find(sprite), fmt::format("there is a background {}", sprite));

    // A row that carries a request is never played.
    for (const StoryTriggerData& row : master.m_StoryTriggerDataList)
        if (row.m_AddRequestRamenId == RequestRamenData::emptyId)
            report.Record("StoryTrigger", row.m_Id)
                .Require(row.m_BgId >= 0 && row.m_BgId < std::ssize(places), "its background exists");
}

void CheckIngredientSlots(const MasterData& master, Engine::Runtime& runtime, Report& report)
{
    // Builds the view anew on each call, so CreateRamenView is built twice. The count is signed,
    // so taking 1 from a count of 0 below gives -1 and not a huge number.
    const auto count = [&](const char* address, const char* id) {
        return std::ssize(Build(runtime, address).FindAll(id));
    };
    // The hint sheet's first slot is the base's.
    const auto slots =
        std::min({count("CreateRamenView", "Slot"), count("CreateRamenView", "m_ResultIngredient"),
                  count("RamenHintView", "HintSlot") - 1, count("RequestRamenCreatedView", "Ingredient")});
    // The screen with the fewest slots sets the limit. If the hint sheet has 6 slots and the
    // others 5 or more, the limit is 5, and a ramen with 6 ingredients is a breach.
    for (const CreateRamenData& ramen : master.m_CreateRamenDataList)
        report.Record("CreateRamen", ramen.m_Id)
            .Require(std::ssize(ramen.m_IngredientList) <= slots,
                     fmt::format("its ingredients fit the {} slots that the screens have", slots));
}
}

void CheckScreens(const MasterData& master, Engine::Runtime& runtime, Report& report)
{
    // The three functions share one signature, which lets the braced list hold them as plain
    // pointers; a new check has to take the same parameters.
    for (const auto check : {CheckStoryList, CheckBackgrounds, CheckIngredientSlots})
        report.Attempt([&] { check(master, runtime, report); });
}
}
