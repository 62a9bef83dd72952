/*
 * Turns saves into JSON text and back, and checks both directions: what is written reads back
 * equal, and what is read may have extra or missing keys but not wrong types or sizes. The exact
 * text matters as well as the values, so key order, number format and the defaults of absent
 * records are compared literally. Faulty text must end in an exception whose message names the
 * place.
 */
#include "foundation/save/SaveText.h"

#include "foundation/save/Samples.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Kettlemoor
{
namespace
{
using testing::HasSubstr;

TEST(SaveText, RoundTripsFieldForField)
{
    // Uses the busy save because a field left at its default would compare equal even if it had
    // been forgotten in the writer or the reader.
    const SaveData save = Samples::Busy();
    EXPECT_EQ(SaveText::ReadSaveData(SaveText::Write(save)), save);
}

// The sample is written by hand, so it holds the keys and their order independently of the code.
TEST(SaveText, WritesTheKeysOfAKnownFileInOrderWithNoWhiteSpace)
{
    const std::string json = Samples::FreshJson();
    // ordered_json keeps the keys as they stand in the file, where the plain json type would sort
    // them, and dump() without arguments adds no white space.
    EXPECT_EQ(SaveText::Write(SaveText::ReadSaveData(json)), nlohmann::ordered_json::parse(json).dump());
}

TEST(SaveText, WritesAGuestsAbsentRecordsAsZeros)
{
    SaveData save;
    // Just the guid and the state are set. An absent record is still written out in full with its
    // own defaults, which are not zero everywhere: the waits are 1000 and 5000, the needed food's
    // id is -1. The state is written as its number and floats keep their decimal point.
    save.m_CustomerDataList.push_back({.m_Guid = "g", .m_State = CustomerData::State::Sit});
    EXPECT_THAT(
        SaveText::Write(save),
        HasSubstr(R"([{"m_Guid":"g","m_State":2,"m_OrderFoodList":[],"m_OrderTime":0.0,)"
                  R"("m_Data":{"m_Id":0,"m_Name":"","m_Type":0,"m_TimeZone":[],"m_FavoriteFoodIdList":[],)"
                  R"("m_Explain":"","m_Weight":0,"m_CanEntry":false,"m_BgId":0,"m_HintCount":0,)"
                  R"("m_OrderWait":1000,"m_EatWait":5000},"m_SeatData":{"m_Id":1},)"
                  R"("m_NextFoodData":{"m_Id":0,"m_Name":"","m_NameKey":"","m_FoodType":0,"m_NeedFoodList":[],)"
                  R"("m_Rank":0,"m_Cost":0,"m_Revenue":0,"m_Stamina":0,"m_Explain":"","m_ExplainKey":"",)"
                  R"("m_MotionId":0,"m_NeedRecipe":false,"m_CookCount":0,"m_CookTimeMillisecond":0,)"
                  R"("m_TableScale":0.0,"m_StockScale":0.0,"m_BubbleScale":0.0,"m_OpenSort":0,"m_UnopenSort":0},)"
                  R"("m_TalkData":{"m_CustomerId":0,"m_CustomerGuid":"","m_PlayTalkId":0,)"
                  R"("m_AddMainSatisfaction":0,"m_RequestRamenId":0},)"
                  R"("m_NeedFoodData":{"m_FoodId":-1,"m_NeedLevel":-1,"m_BubbleScale":1.0,"m_IsView":false},)"
                  R"("m_HasAlreadyBeenRefilled":false,"m_RequestRamenId":0}])"));
}

TEST(SaveText, SkipsUnknownKeysAndDefaultsMissingOnes)
{
    // The unknown key holds an array, so a whole nested value has to be skipped. The second review
    // field is missing and takes its default, 4.
    EXPECT_EQ(SaveText::ReadSaveData(R"({"m_Later":[1],"m_ReviewData":{"m_LoadCount":2}})").m_ReviewData,
              (ReviewData{2, 4}));
}

TEST(SaveText, NeverWritesANumberThatItCannotRead)
{
    SaveData save;
    // JSON has no way to write NaN, so the writer has to put something else there. The test fixes
    // what comes back, 0, and leaves the text open.
    save.m_FoodCookerSaveData.m_CookTime = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(SaveText::ReadSaveData(SaveText::Write(save)).m_FoodCookerSaveData.m_CookTime, 0);
}

TEST(SaveText, SaysWhatIsWrongAndWhere)
{
    // 2147483648 is one more than an int can hold, and 1e39 fits a double but not a float. A 1 is
    // not accepted for a bool, and the path counts list elements from 0. The 100'000 brackets must
    // be refused by a depth limit, since unbounded recursion would exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"[]", "the record is not an object"},
        {"{", "parse error"},
        {R"({"m_PlayerData":{"m_Coin":2147483648}})", "m_PlayerData.m_Coin"},
        {R"({"m_PlayerData":{"m_Coin":1.5}})", "m_PlayerData.m_Coin"},
        {R"({"m_SeatDataList":[{},{"m_Enable":1}]})", "m_SeatDataList[1].m_Enable"},
        {R"({"m_FoodCookerSaveData":{"m_CookTime":1e39}})", "overflow"},
        {std::string(100'000, '['), "too deeply"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { SaveText::ReadSaveData(json); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}
}
}
