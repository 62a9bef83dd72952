/*
 * Fills a bar by the share of the dishes' total eating time that has been spent.
 */
#pragma once

#include "engine/ui/Image.h"
#include "foundation/Prelude.h"
#include "foundation/data/CustomerData.h"

namespace Kettlemoor
{
// How much of the whole meal has been eaten.
class EatBar : public Component
{
public:
    using Component::Component;

    void Set(const std::vector<FoodEatTimer>& dishes)
    {
        float eaten = 0;
        float whole = 0;
        for (const FoodEatTimer& dish : dishes)
        {
            eaten += dish.eatTime();
            whole += dish.m_EatMaxTime;
        }
        // Dishes at 3 of 10 and 6 of 20 give 9 / 30 = 0.3; with no dishes the bar reads full.
        m_Bar.fillAmount = whole > 0 ? eaten / whole : 1;
    }

private:
    Image& m_Bar = Part<Image>("m_Bar");
};
}
