#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
// The pictures of one, two, three… dirty dishes of a kind. Empty is the kind for all that have none of their own.
struct DishWashSprite
{
    FoodType m_FoodType = FoodType::Empty;
    std::vector<std::string_view> m_DishSpriteList;
};

// The pile of dirty dishes on a seat. It takes taps only while it is shown.
class SeatDish : public Component
{
public:
    explicit SeatDish(Node& node);

    Observable<>& onClick() { return m_OnClick; }

    void Add(int dishCount, const std::vector<FoodType>& eatFoodTypeList);
    void Remove();
    void RemoveOnFever();
    void SetColor(Engine::Color color);
    void SetSortOrder(int order) { GetNode().sortingOrder = order; }

private:
    void CheckAndPlayFeverRemoveAnimation();
    void PlayFeverRemoveAnimation();
    const DishWashSprite& SpritesFor(std::vector<FoodType> foodTypes) const;

    Image& m_DishSpriteRender;
    Node& m_Pile;
    Particles& m_Puff;
    Prototype& m_FeverRemoveAnimationTemplate;
    std::vector<DishWashSprite> m_DishWashSpriteList;
    Subject<> m_OnClick;
};
}
