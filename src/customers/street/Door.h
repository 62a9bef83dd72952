#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
class IFeverChecker;

// The sliding door. It opens for any guest who is near, and stands open all through a fever.
class Door : public Component
{
public:
    enum class State
    {
        Empty,
        Open,
        Close,
    };

    // The customer area's children are the guests.
    Door(Node& node, const Node& customerArea, IAudioPlayer& audioPlayer, IFeverChecker& feverChecker);

    void Update() override;

private:
    bool IsAnyoneNear() const;
    void Become(State state, std::string_view animation);

    const Node& m_CustomerArea;
    IAudioPlayer& m_AudioPlayer;
    IFeverChecker& m_FeverChecker;
    Animator& m_Animator;
    // In world units.
    const float m_OpenDist = Setting().Number("m_OpenDist", 2.5f);
    State m_State = State::Empty;
};
}
