/*
 * Opens and closes a door by polling once per Update. A fever overrides the guests; otherwise the
 * nearest-guest test decides, and Become stores the state that the next Update compares against.
 */
#include "customers/street/Door.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "foundation/contracts/Kitchen.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"

#include <algorithm>

namespace Kettlemoor
{
Door::Door(Node& node, const Node& customerArea, IAudioPlayer& audioPlayer, IFeverChecker& feverChecker)
    : Component(node), m_CustomerArea(customerArea), m_AudioPlayer(audioPlayer), m_FeverChecker(feverChecker),
      m_Animator(node.As<Animator>())
{
}

void Door::Update()
{
    // Returns before the sound, so a fever opens the door silently.
    if (m_FeverChecker.IsFever())
        return Become(State::Open, "DoorLStill2");

    const bool isWanted = IsAnyoneNear();
    // Empty counts as not open, so with nobody near at the start the door neither animates nor
    // sounds.
    if (isWanted == (m_State == State::Open))
        return;
    Become(isWanted ? State::Open : State::Close, isWanted ? "DoorLOpen" : "DoorLClose");
    m_AudioPlayer.Sound(isWanted ? SoundNameKeys::seDoorOpen : SoundNameKeys::seDoorClose);
}

bool Door::IsAnyoneNear() const
{
    return std::ranges::any_of(m_CustomerArea.Children(), [this](const auto& guest) {
        const float distance = (guest->position - GetNode().position).Length();
        return guest->IsActive() && distance <= m_OpenDist * Engine::pixelsPerUnit;
    });
}

void Door::Become(State state, std::string_view animation)
{
    m_State = state;
    // A fever calls this on every Update, and Play would otherwise be asked for again each time.
    if (m_Animator.StateName() != animation)
        m_Animator.Play(animation);
}
}
