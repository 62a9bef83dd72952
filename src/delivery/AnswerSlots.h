#pragma once

#include "foundation/Prelude.h"
#include "foundation/data/DeliveryData.h"

namespace Kettlemoor
{
// The dishes that an order asks for: a slot for each, listing the foods it accepts. Paying walks the slots and
// grading walks the foods sent, so the two can disagree when slots share a food.
class AnswerSlots
{
public:
    explicit AnswerSlots(const DeliveryAnswerData& answerData);

    int Count() const { return static_cast<int>(m_Slots.size()); }
    // The food that stands for each slot in hints.
    std::vector<int> Representatives() const;
    bool Accepts(int foodId) const;

    // Whether these foods earn the reward.
    bool Pays(std::vector<int> foodIdList) const;
    // Whether each of them is right.
    std::vector<bool> Grade(const std::vector<int>& foodIdList) const;

    void DebugLog(ILogger& logger) const;

private:
    // Without blanks, and none of them empty.
    std::vector<std::vector<int>> m_Slots;
};

enum class DeliveryGrade
{
    Perfect,
    Good,
    Bad,
};

// One dish off is good, even if it was the only one.
DeliveryGrade GradeOf(const DeliveryResultViewData& result);
}
