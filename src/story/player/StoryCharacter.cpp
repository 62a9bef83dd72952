#include "story/player/StoryCharacter.h"

#include <fmt/core.h>

#include <span>

namespace Kettlemoor
{
namespace
{
constexpr std::string_view s_FaceNames[] = {"Empty",    "Standard", "Smile",    "Angry",    "Trouble",
                                            "Surprise", "Sad",      "Special1", "Special2", "Special3"};
constexpr std::string_view s_EmotionNames[] = {"Empty",       "Standard", "Exclamation", "Question",
                                               "MusicalNote", "Impact",   "Sweat",       "Angry"};

// Hides every child but the one that bears the value's name. False if none does.
template <class Enum>
bool ShowOnly(Node& parent, std::span<const std::string_view> names, Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    const Node* const wanted = index < names.size() ? parent.Find(names[index]) : nullptr;
    for (const auto& child : parent.Children())
        child->SetActive(child.get() == wanted);
    return wanted != nullptr;
}
}

void StoryCharacter::ChangeFace(TalkData::Face face)
{
    if (!ShowOnly(GetNode(), s_FaceNames, face) && !ShowOnly(GetNode(), s_FaceNames, TalkData::Face::Standard))
        Setting().Fail("標準の表情が定義されていません");
}

void StoryCharacter::Set(const TalkData& line)
{
    SetActive(line.m_CharacterId > 0);
    if (IsActive())
        ChangeFace(line.m_Face);
}

void StoryCharacter::Reset()
{
    SetActive(false);
    ChangeFace(TalkData::Face::Standard);
}

void StoryEmotion::ChangeEmotion(TalkData::Emotion emotion)
{
    if (!ShowOnly(GetNode(), s_EmotionNames, emotion) && emotion != TalkData::Emotion::Empty)
        Setting().Fail(fmt::format("番号 : {} の感情表現が定義されていません", static_cast<int>(emotion)));
}
}
