#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/StoryData.h"

namespace Kettlemoor
{
// A speaker's portrait. Its children are its faces, each named after one.
class StoryCharacter : public Component
{
public:
    using Component::Component;

    // A face that it lacks is the standard one.
    void ChangeFace(TalkData::Face face);
    // A line without a speaker hides it.
    void Set(const TalkData& line);
    void Reset();
};

// The mark beside a speaker's head. Its children are the marks, each named after an emotion.
class StoryEmotion : public Component
{
public:
    using Component::Component;

    void ChangeEmotion(TalkData::Emotion emotion);
};
}
