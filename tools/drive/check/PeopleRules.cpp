/*
 * Holds customers, story lines and trigger rows to what the game takes for granted, and puts each
 * rule to the report under the record or file it concerns. CheckPeople does the customers and then
 * the stories; both look at single rows as well as at the list as a whole. Many rules tie one
 * table to another: a customer's type to the trigger rows, and a row to its food, request or
 * story.
 */
#include "drive/check/Check.h"

#include <map>

namespace Drive
{
using namespace Kettlemoor;
using CustomerType = CustomerMasterData::CustomerType;

namespace
{
// All three must hold: a customer of weight 0 does not count as coming, even on a day that he
// lists.
bool ComesOn(const CustomerMasterData& customer, TimeZone day)
{
    return customer.m_CanEntry && customer.m_Weight > 0 && Has(customer.m_TimeZone, day);
}

void CheckCustomer(const MasterData& master, const CustomerMasterData& customer, const Report::Place& place)
{
    const bool ownsStories = Has(master.m_StoryTriggerDataList, customer.m_Id, &StoryTriggerData::m_CharacterId);
    place.Require(Within(customer.m_Type, CustomerType::Mob, CustomerType::Main), "the type is Mob or Main");
    // Comparing the two truths catches both faults at once, a Main without a story and a Mob with
    // one.
    place.Require(ownsStories == (customer.m_Type == CustomerType::Main), "every Main has a story, and no Mob has");
    for (const int foodId : customer.m_FavoriteFoodIdList)
        place.Require(FindById(master.m_FoodDataList, foodId), "a favourite is a food");

    // These come first because they may own stories too, and would otherwise be asked to enter on
    // some day. The main story's id serves as the cook's customer id as well.
    if (customer.m_Id == StoryEntity::mainStoryId ||
        Has(master.m_DeliveryDataList, customer.m_Id, &DeliveryData::m_CustomerId))
        place.Require(!customer.m_CanEntry, "the cook and the telephone's customers never enter");
    else if (ownsStories)
        place.Require(!customer.m_TimeZone.empty() && ComesOn(customer, customer.m_TimeZone.front()),
                      "a regular can enter on some weekday");
}

void CheckCustomers(const MasterData& master, Report& report)
{
    const std::vector<CustomerMasterData>& customers = master.m_CustomerDataList;
    for (const CustomerMasterData& customer : customers)
        CheckCustomer(master, customer, report.Record("Customer", customer.m_Id));

    const Report::Place file = report.Asset("Customer");
    file.Require(AreDistinct(customers, &CustomerMasterData::m_Id), "ids are unique");
    for (const int id : {1, 2, 3, 4, 5, 6, 7, StoryEntity::mainStoryId})
        file.Require(FindById(customers, id), fmt::format("customer {} exists", id));
    // The numbers 1 to 7 are cast to the days. A regular does not fill a day, only a Mob who can
    // enter on it.
    for (int number = 1; number <= 7; ++number)
    {
        const auto day = static_cast<TimeZone>(number);
        file.Require(
            std::ranges::any_of(
                customers, [day](const auto& each) { return each.m_Type == CustomerType::Mob && ComesOn(each, day); }),
            fmt::format("some walk-in comes on {}", ToString(day)));
    }
}

void CheckLines(const MasterData& master, const StoryData& story, const Report::Place& place)
{
    place.Require(!story.m_TalkDataList.empty(), "a story has at least one line");
    // The other direction is in CheckTrigger, which asks for a story only where the row has no
    // request.
    place.Require(FindById(master.m_StoryTriggerDataList, story.m_Id), "a story has a trigger row");
    for (const TalkData& line : story.m_TalkDataList)
    {
        place.Require(Within(line.m_Side, TalkData::Side::Center, TalkData::Side::Left), "a line's side is 1 to 3");
        // A line with speaker 0 belongs to no customer and passes.
        place.Require(line.m_CharacterId == 0 || FindById(master.m_CustomerDataList, line.m_CharacterId),
                      "a speaker is a customer");
    }
}

void CheckTrigger(const MasterData& master, const StoryTriggerData& row, const Report::Place& place)
{
    // With both ids equal, a row can be found by its talk id, as CheckLines does with a story's
    // id. Starting at 1 also leaves 0 free to mean that there was no row before, which
    // CheckStories relies on.
    place.Require(row.m_Id == row.m_TalkId && Within(row.m_Id, 1, 99998), "its id is its talk id, from 1 to 99998");
    place.Require(FindById(master.m_CustomerDataList, row.m_CharacterId), "its owner is a customer");
    for (const int foodId : {row.m_NeedFoodId, row.m_AddFoodId})
        place.Require(foodId == -1 || FindById(master.m_FoodDataList, foodId), "a food is -1, or exists");
    place.Require(row.m_NeedFoodLevel <= FoodSaveData::levelMax, "the level it needs can be reached");

    // The value -1 stands for no request and decides which rule applies. A row with a request may
    // do without a story.
    if (row.m_AddRequestRamenId == -1)
        place.Require(FindById(master.m_StoryDataList, row.m_TalkId), "a row without a request has a story");
    else
        place.Require(FindById(master.m_RequestRamenDataList, row.m_AddRequestRamenId) && row.m_AddFoodId == -1,
                      "a row with a request names one that exists, and grants no food");

    // What follows concerns the main story alone.
    if (row.m_CharacterId != StoryEntity::mainStoryId)
        return;
    place.Require(row.m_NeedFoodId == -1 && row.m_AddRequestRamenId == -1,
                  "a main episode needs no food and carries no request");
    place.Require(row.m_Id <= StoryEntity::lastMainStoryId, "no main episode follows 120");
    if (row.m_Id == StoryEntity::lastMainStoryId)
        place.Require(row.m_NeedSatisfaction <= 10000 && row.m_AddFoodId == -1 && row.m_AddMainCount == 0,
                      "the last episode needs at most 10000 points and grants nothing");
}

void CheckStories(const MasterData& master, Report& report)
{
    const std::vector<StoryTriggerData>& rows = master.m_StoryTriggerDataList;
    // The latest id seen for each character, 0 before the first.
    std::map<int, int> latestIds;
    for (const StoryTriggerData& row : rows)
    {
        const Report::Place place = report.Record("StoryTrigger", row.m_Id);
        CheckTrigger(master, row, place);
        // Ids 10, 20 and 15 of one character give 0, 10 and 20 as the one before, and the third
        // row fails. Sight counts on this order: NextEpisodes takes the first unheard row, and
        // HasHeard compares with a single last id.
        const int before = std::exchange(latestIds[row.m_CharacterId], row.m_Id);
        place.Require(before < row.m_Id, "a character's ids ascend");
        // The first customer in the list is taken for the tutorial's guest, and only the first of
        // that guest's rows is held to this: 4 fails and 5 passes.
        if (before == 0 && !master.m_CustomerDataList.empty() &&
            row.m_CharacterId == master.m_CustomerDataList.front().m_Id)
            place.Require(row.m_NeedSatisfaction > 4,
                          "the tutorial's guest needs more than 4 satisfaction for a story");
    }

    const Report::Place file = report.Asset("StoryTrigger");
    file.Require(AreDistinct(rows, &StoryTriggerData::m_Id), "ids are unique");
    // If the main story has no rows, the lookup makes an entry of 0, and the rule fails as it
    // should.
    file.Require(latestIds[StoryEntity::mainStoryId] == StoryEntity::lastMainStoryId,
                 "the main story ends with row 120");
    for (const int id : {10, 20, 30, 40, 50})
        file.Require(FindById(rows, id), fmt::format("row {} exists", id));

    report.Asset("StoryData").Require(AreDistinct(master.m_StoryDataList, &StoryData::m_Id), "ids are unique");
    for (const StoryData& story : master.m_StoryDataList)
        CheckLines(master, story, report.Record("StoryData", story.m_Id));
}
}

void CheckPeople(const MasterData& master, Report& report)
{
    CheckCustomers(master, report);
    CheckStories(master, report);
}
}
