/*
 * Shows one child of a node by turning an enum value into that child's name, for the faces of a
 * portrait and for emotion marks. A missing face falls back to the standard one, while a missing
 * mark is an error unless it is Empty.
 */
#include "story/player/StoryCharacter.h"

#include <fmt/core.h>

#include <span>

namespace Kettlemoor
{
namespace
{
// Indexed by the enum's value, so the order matters: 2 gives "Smile".
constexpr std::string_view s_FaceNames[] = {"Empty",    "Standard", "Smile",    "Angry",    "Trouble",
                                            "Surprise", "Sad",      "Special1", "Special2", "Special3"};
constexpr std::string_view s_EmotionNames[] = {"Empty",       "Standard", "Exclamation", "Question",
                                               "MusicalNote", "Impact",   "Sweat",       "Angry"};

template <class Enum>
std::string_view NameOf(Enum value, std::span<const std::string_view> names)
{
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "Unknown";
}
}

void StoryCharacter::ChangeFace(TalkData::Face face)
{
    if (!GetNode().ShowOnly(NameOf(face, s_FaceNames)) && !GetNode().ShowOnly("Standard"))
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
    // Empty may lack a child of its own, as a listener's emotion is set to it just to clear the
    // mark.
    if (!GetNode().ShowOnly(NameOf(emotion, s_EmotionNames)) && emotion != TalkData::Emotion::Empty)
        Setting().Fail(fmt::format("番号 : {} の感情表現が定義されていません", static_cast<int>(emotion)));
}
}
