/*
 * Feeds lists of sent dishes to AnswerSlots and checks two separate judgements of the same list:
 * whether it pays, and which dishes are right, from which GradeOf makes the grade.
 */
#include "delivery/AnswerSlots.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
TEST(AnswerSlots, PaysAndGradesEachByItsOwnRule)
{
    using enum DeliveryGrade;
    // A -1 stands for no dish. The judgements can differ: the row with the greedy slot is Perfect
    // yet unpaid, while the one with the emptied slot pays with a wrong dish in it and is only
    // Good.
    const struct
    {
        const char* what;
        DeliveryAnswerData answer;
        std::vector<int> sent;
        bool pays;
        std::vector<bool> verdicts;
        DeliveryGrade grade;
    } cases[] = {
        {"a slot's second choice", {1, {11, 12}, {-1}, {}}, {12, -1, -1}, true, {true, false, false}, Perfect},
        {"the only dish wrong", {1, {11, 12}, {-1}, {}}, {13, -1, -1}, false, {false, false, false}, Good},
        {"any order", {1, {1}, {2}, {3}}, {3, 1, 2}, true, {true, true, true}, Perfect},
        {"a right dish twice", {1, {1}, {2}, {3}}, {1, 1, 3}, false, {true, false, true}, Good},
        {"two wrong", {1, {1}, {2}, {3}}, {9, 2, 9}, false, {false, true, false}, Bad},
        {"a slot emptied by another", {1, {21}, {21}, {-1}}, {21, 99, -1}, true, {true, false, false}, Good},
        {"a greedy first slot", {1, {31, 32}, {31, 33}, {-1}}, {32, 31, -1}, false, {true, true, false}, Perfect},
        {"a blank in a list", {1, {41, -1, 42}, {42, 43}, {-1}}, {42, 99, -1}, false, {true, false, false}, Good},
        {"a shared food and another",
         {1, {41, -1, 42}, {42, 43}, {}},
         {42, 43, -1},
         true,
         {true, true, false},
         Perfect},
        {"a shared food twice", {1, {21, 22}, {21, 23}, {-1}}, {21, 21, -1}, false, {true, false, false}, Good},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.what);
        const AnswerSlots slots(each.answer);
        EXPECT_EQ(slots.Pays(each.sent), each.pays);
        EXPECT_EQ(slots.Grade(each.sent), each.verdicts);
        // The count matters: the verdicts true, false, false are Perfect where one dish was asked
        // for and Good where two were.
        EXPECT_EQ(GradeOf({{}, each.sent, slots.Grade(each.sent), slots.Count()}), each.grade);
    }
}
}
