/*
 * Shows one slot's food and remembers it, so that a click can publish it and the next Set can tell
 * what changed.
 */
#include "kitchen/stock/FoodStockView.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
FoodStockView::FoodStockView(Node& node) : Component(node)
{
    node.As<ButtonBase>().onClickObserve().Subscribe(*this, [this] {
        if (m_Stock)
            m_OnClick.Publish(*m_Stock);
    });
}

void FoodStockView::Set(const FoodStock& stock)
{
    const FoodMasterData& food = stock.m_FoodData;
    // The icon is loaded only when the food changes or after a Reset.
    if (!m_Stock || m_Stock->m_FoodId != stock.m_FoodId)
        LoadUtility::LoadFoodIcon(m_Image, stock.m_FoodId);
    m_Image.GetNode().scale = {food.m_StockScale, food.m_StockScale};
    m_CountText.SetText(std::to_string(stock.m_Count));
    m_Category.SetText(std::string(ToString(food.m_FoodType)));
    SetActive(true);

    // Plays only on a rise: 2 to 5 does, and so does 3 after a Reset, which leaves 0; the very
    // first Set does not.
    if (m_Count && *m_Count < stock.m_Count)
    {
        m_Particle.Play();
        m_Animator.Play("Add");
    }
    m_Count = stock.m_Count;
    m_Stock = stock;
}

void FoodStockView::Reset()
{
    m_Count = 0;
    m_Stock.reset();
    LoadUtility::ReleaseIcon(m_Image);
    SetActive(false);
}
}
