#pragma once

#include <string>
#include <vector>

namespace Kettlemoor
{
struct StoryEntity
{
    // The character who owns the main story.
    static constexpr int mainStoryId = 90;
    // The talk that the ending follows.
    static constexpr int lastMainStoryId = 120;
};

// One line of a story.
struct TalkData
{
    enum class Side
    {
        Empty,
        Center,
        Right,
        Left,
    };

    enum class Face
    {
        Empty,
        Standard,
        Smile,
        Angry,
        Trouble,
        Surprise,
        Sad,
        Special1,
        Special2,
        Special3,
    };

    enum class Emotion
    {
        Empty,
        Standard,
        Exclamation,
        Question,
        MusicalNote,
        Impact,
        Sweat,
        Angry,
    };

    int m_Id = 0;
    int m_CharacterId = 0;
    Side m_Side = Side::Empty;
    std::string m_Name;
    std::string m_Talk;
    Emotion m_Emotion = Emotion::Empty;
    Face m_Face = Face::Empty;

    bool operator==(const TalkData&) const = default;
};

struct StoryData
{
    // The talk id.
    int m_Id = 0;
    std::vector<TalkData> m_TalkDataList;

    bool operator==(const StoryData&) const = default;
};

// When an episode opens, and what it grants. A food or a request of -1 is none.
struct StoryTriggerData
{
    int m_Id = 0;
    int m_CharacterId = 0;
    std::string m_StoryTitle;
    int m_TalkId = 0;
    int m_NeedSatisfaction = 0;
    int m_NeedFoodId = -1;
    int m_NeedFoodLevel = -1;
    int m_AddMainCount = 0;
    int m_AddCustomerId = -1;
    int m_AddFoodId = -1;
    int m_AddRequestRamenId = -1;
    int m_BgId = 0;
    // The background follows the weekday instead of m_BgId.
    bool m_EnableTimeZone = false;

    bool operator==(const StoryTriggerData&) const = default;
};

// The dish that a guest's next episode is waiting for.
struct StoryNeedFoodData
{
    int m_FoodId = -1;
    int m_NeedLevel = -1;
    float m_BubbleScale = 1;
    // Nothing else is lacking, so the guest shows it.
    bool m_IsView = false;

    bool operator==(const StoryNeedFoodData&) const = default;
};

// A talk of the main story; 0 for none.
struct MainStorySaveData
{
    int m_TalkId = 0;

    bool operator==(const MainStorySaveData&) const = default;
};

// How far one customer's story has come.
struct CustomerSaveData
{
    int m_CustomerId = 0;
    int m_Satisfaction = 0;
    int m_LastViewTalkId = 0;
    bool m_NewFlag = true;
    // They have been to the shop.
    bool m_EntryFlag = false;

    bool operator==(const CustomerSaveData&) const = default;
};

struct StoryTriggerSaveData
{
    MainStorySaveData m_MainStoryData;
    std::vector<CustomerSaveData> m_CustomerDataList;
    bool m_Ending = false;

    bool operator==(const StoryTriggerSaveData&) const = default;
};

// The customer's story being played. With a talk id of 0 there is none, and the other fields mean nothing.
struct StoryPlayingData
{
    int m_CustomerId = 0;
    int m_TalkId = 0;
    int m_AddMainCount = 0;
    int m_RequestRamenId = 0;

    bool operator==(const StoryPlayingData&) const = default;
};

struct StoryListViewData
{
    int m_CustomerId = 0;
    std::string m_CustomerNameKey;
    // They have been to the shop.
    bool m_Enable = false;
    bool m_NewFlag = false;
    bool m_CompleteFlag = false;

    bool operator==(const StoryListViewData&) const = default;
};

struct StoryListDetailViewData
{
    int m_TalkId = 0;
    std::string m_Title;
    int m_NeedFoodId = -1;
    int m_NeedFoodLevel = -1;
    // It has been played, and can be again.
    bool m_Enable = false;

    bool operator==(const StoryListDetailViewData&) const = default;
};
}
