/*
 * Matches the foods of a delivery against the slots of its answer. Paying and grading each cross
 * foods off their own copy of the slots, so the stored ones stay as the constructor built them.
 * GradeOf then boils the verdicts down to one grade.
 */
#include "delivery/AnswerSlots.h"

#include "foundation/data/FoodData.h"
#include "framework/services/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Kettlemoor
{
namespace
{
using Foods = std::vector<int>;

auto FindSlotFor(auto& slots, int foodId)
{
    return std::ranges::find_if(slots, [foodId](const Foods& slot) { return std::ranges::count(slot, foodId) > 0; });
}

void RemoveOne(Foods& foods, int foodId)
{
    if (const auto found = std::ranges::find(foods, foodId); found != foods.end())
        foods.erase(found);
}

void StrikeOut(std::vector<Foods>& slots, int foodId)
{
    for (Foods& slot : slots)
        RemoveOne(slot, foodId);
}

// The first on the slot's own list that was sent, whatever the later slots need.
std::optional<int> GetSameFoodId(const Foods& slot, const Foods& sent)
{
    const auto match = std::ranges::find_first_of(slot, sent);
    return match != slot.end() ? std::optional(*match) : std::nullopt;
}

// Whether one slot is satisfied. The food that does it is used up.
bool CheckTmpAnswer(std::vector<Foods>& slots, std::size_t index, Foods& sent)
{
    const std::optional<int> foodId = GetSameFoodId(slots[index], sent);
    // A slot that earlier picks have emptied counts as satisfied: with slots {1,2} and {1}, taking
    // 1 for the first leaves nothing in the second.
    if (!foodId)
        return slots[index].empty();
    RemoveOne(sent, *foodId);
    StrikeOut(slots, *foodId);
    return true;
}
}

AnswerSlots::AnswerSlots(const DeliveryAnswerData& answerData)
{
    for (Foods slot : {answerData.m_AnswerList1, answerData.m_AnswerList2, answerData.m_AnswerList3})
    {
        std::erase(slot, FoodMasterData::emptyId);
        if (!slot.empty())
            m_Slots.push_back(std::move(slot));
    }
}

std::vector<int> AnswerSlots::Representatives() const
{
    Foods foods;
    // front() needs a food in every slot, which holds because the constructor drops empty lists.
    for (const Foods& slot : m_Slots)
        foods.push_back(slot.front());
    return foods;
}

bool AnswerSlots::Accepts(int foodId) const
{
    return FindSlotFor(m_Slots, foodId) != m_Slots.end();
}

// Foods left over after the last slot are not looked at. With slots {1,2} and {1,3} and foods 2
// and 1, the first slot takes 1, the second then finds no 3 and the result is false, though Grade
// accepts both foods.
bool AnswerSlots::Pays(std::vector<int> foodIdList) const
{
    auto slots = m_Slots;
    for (std::size_t index = 0; index < slots.size(); ++index)
        if (!CheckTmpAnswer(slots, index, foodIdList))
            return false;
    return true;
}

// Each food uses up the first slot that accepts it.
std::vector<bool> AnswerSlots::Grade(const std::vector<int>& foodIdList) const
{
    auto slots = m_Slots;
    std::vector<bool> verdicts;
    for (const int foodId : foodIdList)
    {
        const auto slot = FindSlotFor(slots, foodId);
        verdicts.push_back(slot != slots.end());
        if (slot == slots.end())
            continue;
        // The matched slot goes as a whole, and the food is struck from the rest too, so a second
        // 1 sent against {1,2} and {1,3} is graded false.
        slots.erase(slot);
        StrikeOut(slots, foodId);
    }
    return verdicts;
}

void AnswerSlots::DebugLog(ILogger& logger) const
{
    for (const Foods& slot : m_Slots)
        logger.Log("{}", fmt::join(slot, ""));
    logger.Log("");
}

DeliveryGrade GradeOf(const DeliveryResultViewData& result)
{
    const auto missed = result.m_EnableCount - std::ranges::count(result.m_ResultList, true);
    if (missed == 0)
        return DeliveryGrade::Perfect;
    return missed == 1 ? DeliveryGrade::Good : DeliveryGrade::Bad;
}
}
