/*
 * Subscribes to the click and change events of each child tab, and turns a tab coming on into a
 * stored type and a notice to listeners.
 */
#include "foundation/FoodTypeFilter.h"

#include "engine/core/Log.h"
#include "foundation/data/SoundNameKeys.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/controls/ToggleBase.h"

namespace Kettlemoor
{
FoodType FoodTypeOf(const Node& node)
{
    return node.Source().Choice(
        "m_FoodType", {"Empty", "Ramen", "Rice", "MainDish", "SideDish", "DrinkAndDessert", "All"}, FoodType::Empty);
}

FoodTypeFilter::FoodTypeFilter(Node& node) : Component(node)
{
    for (const auto& tab : node.Children())
    {
        ToggleBase& toggle = tab->As<ToggleBase>();
        toggle.onClickObserve().Subscribe(*this, [this] { m_AudioPlayer.Sound(SoundNameKeys::seClick); });
        toggle.onValueChanged().Subscribe(*this, [this, type = FoodTypeOf(*tab)](bool isOn) { OnToggle(type, isOn); });
    }
}

void FoodTypeFilter::OnToggle(FoodType type, bool isOn)
{
    Engine::Log::Debug("{} {}", ToString(type), isOn);
    // A tab going off changes nothing: the last type stays selected until another comes on.
    if (!isOn)
        return;
    // Stored before publishing, so a listener that calls Passes sees the new type.
    m_SelectFoodType = type;
    m_OnChanged.Publish();
}
}
