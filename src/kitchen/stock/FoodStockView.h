#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "foundation/ViewKit.h"
#include "foundation/data/FoodData.h"

namespace Kettlemoor
{
// What one slot of the tray holds. It is hidden while that is nothing.
class FoodStockView : public Component
{
public:
    explicit FoodStockView(Node& node);

    Observable<FoodStock>& onClick() { return m_OnClick; }

    void Set(const FoodStock& stock);
    void Reset();

private:
    Image& m_Image = Part<Image>("m_Image");
    Label& m_CountText = Part<Label>("m_CountText");
    Label& m_Category = Part<Label>("m_Category");
    Particles& m_Particle = Part<Particles>("m_Particle");
    Animator& m_Animator = GetNode().As<Animator>();
    // As last shown. What is loaded has not just been cooked, so at first there is none.
    std::optional<int> m_Count;
    std::optional<FoodStock> m_Stock;
    Subject<FoodStock> m_OnClick;
};
}
