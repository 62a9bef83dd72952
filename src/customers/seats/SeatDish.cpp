/*
 * Shows and hides one pile of dirty dishes and passes on taps on it. Adding picks a picture by the
 * kinds of food eaten and the number of dishes, then shows the pile; removing hides it with a
 * puff. A fever first sends off a flying copy of the current picture.
 */
#include "customers/seats/SeatDish.h"

#include "customers/PassingEffect.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Prototype.h"
#include "foundation/FoodTypeFilter.h"
#include "foundation/ViewKit.h"

#include <algorithm>

namespace Kettlemoor
{
using FeverDishRemoveAnimation = PassingEffect;

// The pile is the parent of the picture's node, so the picture must be found first; the members'
// declaration order ensures that.
SeatDish::SeatDish(Node& node)
    : Component(node), m_DishSpriteRender(Part<Image>("m_DishSpriteRender")),
      m_Pile(*m_DishSpriteRender.GetNode().Parent()), m_Puff(Part<Particles>("Puff")),
      m_FeverRemoveAnimationTemplate(Part<Prototype>("m_FeverRemoveAnimationTemplate"))
{
    for (const Node* set : Parts("DishWashSprite"))
        m_DishWashSpriteList.push_back({FoodTypeOf(*set), Engine::Split(set->Source().Text("m_DishSpriteList"))});
    m_Pile.As<ButtonBase>().onClick().Subscribe(*this, [this] { m_OnClick.Publish(); });
}

void SeatDish::Add(int dishCount, const std::vector<FoodType>& eatFoodTypeList)
{
    const std::vector<std::string_view>& sprites = SpritesFor(eatFoodTypeList).m_DishSpriteList;
    // With three pictures, a count of 2 takes the second, while 5 is held to the third and 0 to
    // the first.
    m_DishSpriteRender.SetSprite(sprites.at(std::clamp(dishCount, 1, static_cast<int>(sprites.size())) - 1));
    m_Pile.SetActive(true);
}

void SeatDish::Remove()
{
    Engine::Log::Debug("Remove Dish");
    // Tested before the pile is hidden, so a seat without dishes gives no puff.
    if (m_Pile.IsActive())
        m_Puff.Play();
    m_Pile.SetActive(false);
}

void SeatDish::RemoveOnFever()
{
    // Must come before Remove, because the copy is made only while the pile is showing.
    CheckAndPlayFeverRemoveAnimation();
    Remove();
}

void SeatDish::SetColor(Engine::Color color)
{
    m_DishSpriteRender.color = color;
}

void SeatDish::CheckAndPlayFeverRemoveAnimation()
{
    if (m_Pile.IsActiveInHierarchy())
        PlayFeverRemoveAnimation();
}

void SeatDish::PlayFeverRemoveAnimation()
{
    Node& flying = m_FeverRemoveAnimationTemplate.Copy<FeverDishRemoveAnimation>(GetNode()).GetNode();
    flying.As<Image>().SetSprite(m_DishSpriteRender.GetSprite());
}

// The first dish that has pictures of its own decides.
const DishWashSprite& SeatDish::SpritesFor(std::vector<FoodType> foodTypes) const
{
    // Empty goes last, so the default pile is used only when no eaten kind matches. The list is a
    // by-value copy, which leaves the caller's untouched.
    foodTypes.push_back(FoodType::Empty);
    for (const FoodType type : foodTypes)
    {
        const auto set = std::ranges::find(m_DishWashSpriteList, type, &DishWashSprite::m_FoodType);
        if (set != m_DishWashSpriteList.end())
            return *set;
    }
    Setting().Fail("a seat needs a default pile");
}
}
