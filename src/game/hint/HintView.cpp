/*
 * Fills the view from one hint: dish 3 gets its icon, its level and the name entry STR_FOOD_3 from
 * "Food".
 */
#include "game/hint/HintView.h"

#include "foundation/LoadUtility.h"
#include "foundation/text/Format.h"

namespace Kettlemoor
{
void HintView::Set(const StoryNeedFoodData& needFoodData)
{
    LoadUtility::LoadFoodIcon(m_FoodImage, needFoodData.m_FoodId);
    m_Level.SetText(Format(m_LocalizeController.GetEntry("UI", "STR_COOK_MENU_LV"), needFoodData.m_NeedLevel));
    m_FoodName.Bind("Food", Format("STR_FOOD_{0}", needFoodData.m_FoodId));
}
}
