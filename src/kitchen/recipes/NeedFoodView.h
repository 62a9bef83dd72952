#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/FoodData.h"

namespace Kettlemoor
{
// One of the foods that a locked food is waiting for, with the level it must reach.
class NeedFoodView : public Component
{
public:
    explicit NeedFoodView(Node& node);

    // The needed food's id.
    Observable<int>& onClick() { return m_OnClick; }

    void Set(const RecipeViewNeedFoodData& data, std::string_view levelBaseString, bool enableNeedFoodCook);

private:
    ButtonBase& m_FoodIcon = Part<ButtonBase>("m_FoodIcon");
    Image& m_FoodImage = Part<Image>("m_FoodImage");
    Node& m_LevelTag = Part("m_LevelTag");
    Label& m_LevelText = Part<Label>("m_LevelText");
    Node& m_EnoughMark = Part("enough");
    const Engine::Color m_DisableNeedFoodImageColor = Setting().Colour("m_DisableNeedFoodImageColor");
    int m_FoodId = FoodMasterData::emptyId;
    Subject<int> m_OnClick;
};
}
