/*
 * Checks the data behind the two cooking puzzles: ramen developments with their answers, hint
 * sheets and requests, and delivery orders with their accepted foods. CheckPuzzles runs the
 * developments first and the orders second, and each record is handed to a small function along
 * with the Place that names it in a breach. Rules keep going after a breach, except where a failed
 * lookup would leave a null pointer to read. SlotsOf sits outside the unnamed namespace because
 * the reach check reads delivery answers through it too.
 */
#include "drive/check/Check.h"

#include <map>

namespace Drive
{
using namespace Kettlemoor;

namespace
{
// Looks at the base and the ingredients only; what a development needs around it is left to
// CheckDevelopment.
void CheckAnswer(const MasterData& master, const CreateRamenData& ramen, const Report::Place& place)
{
    place.Require(!ramen.m_IngredientList.empty() && AreDistinct(ramen.m_IngredientList),
                  "the answer has ingredients, all different");
    const BaseRamenData* const base = FindById(master.m_BaseRamenDataList, ramen.m_BaseRamenId);
    // The loop below reads the base's list of refused soups, so without a base the ingredients are
    // not looked at.
    if (!place.Require(base, "its base exists"))
        return;

    int soups = 0;
    for (const int id : ramen.m_IngredientList)
    {
        const IngredientData* const ingredient = FindById(master.m_IngredientDataList, id);
        // Require comes first in the condition, so a missing ingredient is reported and skipped
        // before its type is read. Normal ingredients leave the soup alone and are not counted.
        if (!place.Require(ingredient, "its ingredients exist") || ingredient->m_Type == IngredientType::Normal)
            continue;
        // The count goes up before the comparison: the first soup changer gives 1 and passes, a
        // second gives 2 and is a breach.
        place.Require(++soups == 1, "at most one ingredient changes the soup");
        // The list is searched for the whole pair, so an entry for the same type with a state
        // other than NG does not refuse the soup.
        place.Require(!Has(base->m_NgSoupList, ChangeSoupState{ingredient->m_Type, ChangeSoup::NG}),
                      "its base takes that soup");
    }
}

void CheckDevelopment(const MasterData& master, const CreateRamenData& ramen, const Report::Place& place)
{
    CheckAnswer(master, ramen, place);
    place.Require(FindById(master.m_FoodDataList, ramen.m_AddFoodId), "the food it adds exists");
    place.Require(ramen.m_HintPoint > 0, "a failure earns hint points");
    // Exactly one, not at least one: with no request the ramen could not be developed, as the
    // reach check finds developments through their requests, and two would make the way to it
    // ambiguous.
    place.Require(std::ranges::count(master.m_RequestRamenDataList, ramen.m_Id, &RequestRamenData::m_CreateRamenId) ==
                      1,
                  "it has exactly one request");
    place.Require(std::ranges::count(master.m_RamenHintDataList, ramen.m_Id, &RamenHintData::m_CreateRamenId) == 1,
                  "it has exactly one hint sheet");
}

void CheckSheet(const MasterData& master, const RamenHintData& sheet, const Report::Place& place)
{
    const CreateRamenData* const ramen = FindById(master.m_CreateRamenDataList, sheet.m_CreateRamenId);
    if (!place.Require(ramen, "its development exists"))
        return;
    // The first negative number ends the prices. With 3 ingredients, {5, 3, 3, 3, -1, -1} has it
    // at index 4, which is 3 + 1, and passes. A price of 0 still counts as a price, a list without
    // padding passes if it has just 4 prices, and a -2 in the padding is a breach.
    const auto padding = std::ranges::find_if(sheet.m_NeedPoint, [](int price) { return price < 0; });
    place.Require(padding - sheet.m_NeedPoint.begin() == std::ssize(ramen->m_IngredientList) + 1 &&
                      std::all_of(padding, sheet.m_NeedPoint.end(), [](int price) { return price == -1; }),
                  "it has a price for the base and each ingredient, and then only -1");
}

void CheckRequest(const MasterData& master, const RequestRamenData& request, const Report::Place& place)
{
    place.Require(FindById(master.m_CreateRamenDataList, request.m_CreateRamenId), "its development exists");
    place.Require(FindById(master.m_CustomerDataList, request.m_CustomerId), "a customer asks for it");
    place.Require(request.m_ResponseCustomerId == StoryEntity::mainStoryId, "the cook answers it");
    place.Require(Within(request.m_NeedPoint, 1, master.m_Parameter.m_maxRamenCP),
                  "an attempt costs points, and no more than there can be");
}

void CheckDevelopments(const MasterData& master, Report& report)
{
    for (const CreateRamenData& ramen : master.m_CreateRamenDataList)
        CheckDevelopment(master, ramen, report.Record("CreateRamen", ramen.m_Id));
    for (const RamenHintData& sheet : master.m_RamenHintDataList)
        CheckSheet(master, sheet, report.Record("RamenHint", sheet.m_Id));
    for (const RequestRamenData& request : master.m_RequestRamenDataList)
        CheckRequest(master, request, report.Record("RequestRamen", request.m_Id));
    // These ids must exist whatever else the list holds. A missing one has no record to name, so
    // the breach names the file.
    for (int id = 1; id <= 6; ++id)
        report.Asset("RequestRamen")
            .Require(FindById(master.m_RequestRamenDataList, id), fmt::format("request {} exists", id));

    // The set makes the order of ingredients irrelevant: base 1 with {2, 3} and base 1 with {3, 2}
    // are the same answer. Pairs and sets can be ordered, which AreDistinct needs to keep them in
    // a set of its own.
    const auto answerOf = [](const CreateRamenData& ramen) {
        return std::pair(ramen.m_BaseRamenId, std::set(ramen.m_IngredientList.begin(), ramen.m_IngredientList.end()));
    };
    report.Asset("CreateRamen").Require(AreDistinct(master.m_CreateRamenDataList, answerOf), "answers are unique");
    report.Asset("Ingredient")
        .Require(AreDistinct(master.m_IngredientDataList, &IngredientData::m_FoodId),
                 "a food gives at most one ingredient");
}

// An order's answer is the record with the order's own id, while its talk is found through
// m_TalkId.
void CheckOrder(const MasterData& master, const DeliveryData& order, const Report::Place& place)
{
    place.Require(order.m_Id >= 1 && order.m_Weight > 0, "its id and its weight are at least 1");
    place.Require(order.m_RequestRamenId == -1 || FindById(master.m_RequestRamenDataList, order.m_RequestRamenId),
                  "its request is -1, or exists");
    const StoryTriggerData* const talk = FindById(master.m_StoryTriggerDataList, order.m_TalkId);
    const DeliveryAnswerData* const answer = FindById(master.m_DeliveryAnswerDataList, order.m_Id);
    // The talk is judged first, and a breach there leaves the answer unjudged. Past this point
    // both pointers are set, and the answer has at least one slot.
    if (!place.Require(talk && talk->m_CharacterId == order.m_CustomerId && talk->m_AddRequestRamenId == -1,
                       "its talk is its customer's, and carries no request") ||
        !place.Require(answer && !SlotsOf(*answer).empty(), "it has an answer"))
        return;

    std::vector<int> accepted;
    for (const std::vector<int>& slot : SlotsOf(*answer))
    {
        // SlotsOf drops empty lists, so front() has something to return. A slot such as {-1, 5} is
        // kept and breaks this rule, because its first entry is the one that must be a food.
        place.Require(FindById(master.m_FoodDataList, slot.front()), "each slot of its answer begins with a food");
        std::ranges::copy_if(slot, std::back_inserter(accepted), [](int id) { return id != -1; });
    }
    // The slots are pooled into one list, so a food given twice within a single slot is a breach
    // as well.
    place.Require(AreDistinct(accepted), "no food is shared between the slots of its answer");
    // The talk is heard only once the order is delivered, so a food that it unlocks cannot be what
    // the order asks for. The -1 entries were left out above, so a talk with -1 as its food
    // passes.
    place.Require(!Has(accepted, talk->m_AddFoodId), "its answer is not its own reward");
}

void CheckOrders(const MasterData& master, Report& report)
{
    // A sorted copy, since the talk rule below depends on visiting orders by ascending id and the
    // master data is const.
    std::vector<DeliveryData> orders = master.m_DeliveryDataList;
    std::ranges::sort(orders, {}, &DeliveryData::m_Id);
    std::map<int, int> latestTalks;
    for (const DeliveryData& order : orders)
    {
        const Report::Place place = report.Record("Delivery", order.m_Id);
        CheckOrder(master, order, place);
        // Stores this order's talk and compares the one before it. Talks 3, 7, 5 give 0 < 3, 3 < 7
        // and then 7 < 5, which is a breach. A customer's first order is compared with the map's
        // initial 0, so its talk id must be above 0.
        place.Require(std::exchange(latestTalks[order.m_CustomerId], order.m_TalkId) < order.m_TalkId,
                      "a customer's talk ids ascend with the orders'");
    }
    report.Asset("Delivery").Require(AreDistinct(orders, &DeliveryData::m_Id), "ids are unique");
    report.Asset("DeliveryAnswer")
        .Require(AreDistinct(master.m_DeliveryAnswerDataList, &DeliveryAnswerData::m_Id), "ids are unique");
}
}

// Drops every slot that is empty or holds only -1, as its count of -1 then equals its size. Later
// slots move up, so an index in the result does not tell which of the three lists it came from.
std::vector<std::vector<int>> SlotsOf(const DeliveryAnswerData& answer)
{
    std::vector slots{answer.m_AnswerList1, answer.m_AnswerList2, answer.m_AnswerList3};
    std::erase_if(slots, [](const std::vector<int>& slot) { return std::ranges::count(slot, -1) == std::ssize(slot); });
    return slots;
}

void CheckPuzzles(const MasterData& master, Report& report)
{
    CheckDevelopments(master, report);
    CheckOrders(master, report);
}
}
