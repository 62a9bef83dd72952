#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// The type that a template gives a tab, a badge or a pile, as its m_FoodType.
FoodType FoodTypeOf(const Node& node);

// A row of tabs that narrows a list to one type of food. It starts at All.
class FoodTypeFilter : public Component
{
public:
    explicit FoodTypeFilter(Node& node);

    Observable<>& onChanged() { return m_OnChanged; }
    bool Passes(FoodType type) const { return m_SelectFoodType == FoodType::All || type == m_SelectFoodType; }

private:
    void OnToggle(FoodType type, bool isOn);

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    FoodType m_SelectFoodType = FoodType::All;
    Subject<> m_OnChanged;
};
}
