/*
 * Plays the master data from a new game to find records that can never be reached. Progress does
 * all its work in its constructor, repeating four steps that feed one another: foods allow
 * developments and deliveries, these give recipes, requests and talks, and recipes allow more
 * foods. CheckReach then reports each food, request, order and talk whose id is not in the
 * finished sets.
 */
#include "drive/check/Check.h"

namespace Drive
{
using namespace Kettlemoor;

namespace
{
// A player with endless time and money, who does whatever can be done until nothing new can.
class Progress
{
public:
    // The steps only add ids taken from the master data, so the sets stop growing and the loop
    // ends. A round that adds nothing proves that another would add nothing either, so the order
    // of the steps affects only the number of rounds.
    explicit Progress(const MasterData& master) : m_Master(master)
    {
        do
        {
            m_HasMoved = false;
            Cook();
            Develop();
            Deliver();
            Listen();
        } while (m_HasMoved);
    }

    std::set<int> foods;
    std::set<int> requests;
    std::set<int> orders;
    std::set<int> talks;

private:
    // insert tells whether the id was new, and |= keeps an earlier success when a later id is
    // already known. An id of -1 may enter the sets for requests and recipes, where it matches no
    // real record.
    void Gain(std::set<int>& set, int id) { m_HasMoved |= set.insert(id).second; }
    bool CanCook(int foodId) const { return foodId == -1 || foods.contains(foodId); }

    // Bases and ingredients both lead to a food by m_FoodId. Unlike in CanCook, -1 has no special
    // meaning here, and a missing part counts as out of reach.
    template <class Part>
    bool HasFoodFor(const std::vector<Part>& parts, int id) const
    {
        const Part* const part = FindById(parts, id);
        return part && foods.contains(part->m_FoodId);
    }

    void Cook()
    {
        // A food gained here counts at once for the rows after it; a row before it has to wait for
        // the next round. The level that a need asks for is ignored, as endless time would reach
        // it.
        for (const FoodMasterData& food : m_Master.m_FoodDataList)
            if ((!food.m_NeedRecipe || m_Recipes.contains(food.m_Id)) &&
                std::ranges::all_of(food.m_NeedFoodList, [this](const NeedFood& need) { return CanCook(need.m_Id); }))
                Gain(foods, food.m_Id);
    }

    // Success gives the recipe, not the food: Cook has to find the recipe in a later round.
    void Develop()
    {
        for (const RequestRamenData& request : m_Master.m_RequestRamenDataList)
        {
            const CreateRamenData* const ramen = FindById(m_Master.m_CreateRamenDataList, request.m_CreateRamenId);
            if (ramen && requests.contains(request.m_Id) &&
                HasFoodFor(m_Master.m_BaseRamenDataList, ramen->m_BaseRamenId) &&
                std::ranges::all_of(ramen->m_IngredientList,
                                    [this](int id) { return HasFoodFor(m_Master.m_IngredientDataList, id); }))
                Gain(m_Recipes, ramen->m_AddFoodId);
        }
    }

    void Deliver()
    {
        for (const DeliveryData& order : m_Master.m_DeliveryDataList)
        {
            // Holds an order back while the same customer has an undelivered one with a lower id.
            // With orders 2 and 5, order 5 waits until 2 is in the set.
            const auto comesFirst = [&](const DeliveryData& other) {
                return other.m_CustomerId == order.m_CustomerId && other.m_Id < order.m_Id &&
                       !orders.contains(other.m_Id);
            };
            const DeliveryAnswerData* const answer = FindById(m_Master.m_DeliveryAnswerDataList, order.m_Id);
            const StoryTriggerData* const talk = FindById(m_Master.m_StoryTriggerDataList, order.m_TalkId);
            if (!answer || !talk || std::ranges::any_of(m_Master.m_DeliveryDataList, comesFirst))
                continue;

            // The request comes with the order, before it can be filled. Gained only on delivery,
            // it could never lead to the ramen that the same order asks for.
            Gain(requests, order.m_RequestRamenId);
            if (std::ranges::all_of(SlotsOf(*answer),
                                    [this](const auto& slot) { return foods.contains(slot.front()); }))
            {
                Gain(orders, order.m_Id);
                Hear(*talk, 1);
            }
        }
    }

    void Listen()
    {
        // Within a pass, the first row of a character that is not due blocks that character's
        // later rows, so stories advance in the order of the list. The set is local, so each round
        // tries the blocked rows again.
        std::set<int> stuck;
        for (const StoryTriggerData& row : m_Master.m_StoryTriggerDataList)
        {
            const CustomerMasterData* const owner = FindById(m_Master.m_CustomerDataList, row.m_CharacterId);
            const bool isMain = row.m_CharacterId == StoryEntity::mainStoryId;
            // The main story waits for points, and any other character for permission to enter and
            // for a food, where -1 asks for none.
            const bool isDue = isMain ? m_MainPoints >= row.m_NeedSatisfaction
                                      : owner && owner->m_CanEntry && CanCook(row.m_NeedFoodId);
            if (isDue && !stuck.contains(row.m_CharacterId))
                Hear(row, isMain ? 0 : row.m_AddMainCount);
            else
                stuck.insert(row.m_CharacterId);
        }
    }

    void Hear(const StoryTriggerData& row, int mainPoints)
    {
        // Must come before the talk is gained, or the talk would look already heard and earn
        // nothing. Without the test, points would be added again in each round. Points grow only
        // along with a new talk, so Gain's flag covers them too.
        if (!talks.contains(row.m_Id))
            m_MainPoints += mainPoints;
        Gain(talks, row.m_Id);
        Gain(m_Recipes, row.m_AddFoodId);
        Gain(requests, row.m_AddRequestRamenId);
    }

    const MasterData& m_Master;
    std::set<int> m_Recipes;
    int m_MainPoints = 0;
    bool m_HasMoved = false;
};
}

void CheckReach(const MasterData& master, Report& report)
{
    const auto require = [&](std::string_view asset, const auto& records, const std::set<int>& reached) {
        for (const auto& record : records)
            report.Record(asset, record.m_Id).Require(reached.contains(record.m_Id), "a new game can reach it");
    };

    const Progress progress(master);
    require("Food", master.m_FoodDataList, progress.foods);
    require("RequestRamen", master.m_RequestRamenDataList, progress.requests);
    require("Delivery", master.m_DeliveryDataList, progress.orders);
    require("StoryTrigger", master.m_StoryTriggerDataList, progress.talks);
}
}
