#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/StoryData.h"

namespace Kettlemoor
{
// One episode on a customer's page. Once seen it is a button; until then it shows the dish that it needs, if any.
class StoryDetailContent : public Component
{
public:
    StoryDetailContent(Node& node, int number);

    // Its talk id.
    Observable<int>& onSelect() { return m_OnSelect; }

    void Set(const StoryListDetailViewData& viewData, std::string_view levelString);
    void SetName(std::string_view tableName, std::string_view key) { m_Text.Bind(tableName, key); }

private:
    int m_Id = 0;
    Label& m_Text = Part<Label>("m_Text");
    ButtonBase& m_Button = Part<ButtonBase>("m_Button");
    Node& m_DisableParent = Part("m_DisableParent");
    Node& m_FoodParent = Part("m_FoodParent");
    Image& m_FoodIcon = Part<Image>("m_FoodIcon");
    Label& m_FoodLevel = Part<Label>("m_FoodLevel");
    Subject<int> m_OnSelect;
};

// One of a customer's favourite dishes.
class StoryDetailFood : public Component
{
public:
    using Component::Component;

    void Set(const FoodMasterData& foodData);
    void SetName(std::string_view tableName, std::string_view key) { m_FoodName.Bind(tableName, key); }
    void Release();

private:
    Image& m_FoodImage = Part<Image>("m_FoodImage");
    Label& m_FoodName = Part<Label>("m_FoodName");
};
}
