#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/FoodData.h"

namespace Kettlemoor
{
class NeedFoodView;
struct PlayerData;

// A cell of the recipe list: a food to choose, or a locked one with the foods that it is waiting for.
class RecipeContent : public Component
{
public:
    explicit RecipeContent(Node& node);

    // The id of its own food, or of one that it needs.
    Observable<int>& onMakeObserve() { return m_OnMakeObserve; }
    FoodType type() const { return m_Type; }

    // Without the player's record it shows no prices.
    void Init(const RecipeViewData& data, const PlayerData* playerData, int stamina, bool enableNeedFoodCook);
    void SetName(std::string_view tableName, std::string_view key) { m_FoodName.Bind(tableName, key); }

private:
    void ShowPrices(const FoodMasterData& food, const PlayerData* playerData, int stamina);
    void ShowLevel(const FoodSaveData& progress, std::string_view levelBaseString);

    ILocalizeController& m_LocalizeController = Service<ILocalizeController>();
    ButtonBase& m_MakeButton = Part<ButtonBase>("m_MakeButton");
    std::vector<Node*> m_OpenList = Parts("m_Open");
    std::vector<Node*> m_LockList = Parts("m_Lock");
    std::vector<Node*> m_TypeIconList = Parts("m_TypeIcon");
    std::vector<NeedFoodView*> m_NeedFood;
    Image& m_Image = Part<Image>("m_Image");
    Label& m_FoodName = Part<Label>("m_FoodName");
    Node& m_NewIcon = Part("m_NewIcon");
    Node& m_CoinArea = Part("m_CoinArea");
    Node& m_LifeArea = Part("m_LifeArea");
    Label& m_Cost = Part<Label>("m_Cost");
    Label& m_Stamina = Part<Label>("m_Stamina");
    Node& m_LevelParent = Part("m_LevelParent");
    Label& m_Level = Part<Label>("m_Level");
    Label& m_Exp = Part<Label>("m_Exp");
    Image& m_ExpGauge = Part<Image>("m_ExpGauge");
    Node& m_LevelMax = Part("m_LevelMax");
    const Engine::Color m_DefaultColor = m_Cost.color;
    const Engine::Color m_LessColor = Setting().Colour("m_LessColor");
    const Engine::Color m_DisableImageColor = Setting().Colour("m_DisableImageColor");

    int m_FoodId = FoodMasterData::emptyId;
    FoodType m_Type = FoodType::Empty;
    Subject<int> m_OnMakeObserve;
};
}
