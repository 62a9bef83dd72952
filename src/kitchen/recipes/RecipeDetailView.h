/*
 * Holds the parts of a food's page and offers one event, the press of the enter button. Everything
 * shown comes in through Set, so the view keeps no copy of the food or the player.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/FoodData.h"
#include "foundation/data/PlayerData.h"

namespace Kettlemoor
{
class RecipeDetailView : public ClosableView<ModalViewBase>
{
public:
    using ClosableView::ClosableView;
    ~RecipeDetailView() override;

    // The button's own event is handed out, so pressing it carries no food: the listener must know
    // which one is open.
    Observable<>& onEnterObserve() { return m_EnterButton.onClickObserve(); }

    void Set(const RecipeViewData& viewData, bool enableStock, const PlayerData& playerData, int stamina, bool isFever);
    // Also shows what is lacking. It is decided once, as the page opens.
    void SetEnterButtonInteracable(const PlayerData& playerData, bool enableStock, const FoodMasterData& foodData,
                                   int stamina, bool isFever);

private:
    void ShowLevel(const FoodSaveData& progress);

    ILocalizeController& m_LocalizeController = Service<ILocalizeController>();
    Image& m_Icon = Part<Image>("m_Icon");
    Label& m_FoodName = Part<Label>("m_FoodName");
    Label& m_Explain = Part<Label>("m_Explain");
    // The order of these nodes matters, as Set lights them from the first up to the food's rank.
    std::vector<Node*> m_RankList = Parts("m_Rank");
    Label& m_Level = Part<Label>("m_Level");
    Node& m_LevelMax = Part("m_LevelMax");
    Label& m_NextLevel = Part<Label>("m_NextLevel");
    Image& m_NextLevelGauge = Part<Image>("m_NextLevelGauge");
    Label& m_CookCount = Part<Label>("m_CookCount");
    Label& m_Cost = Part<Label>("m_Cost");
    Label& m_Stamina = Part<Label>("m_Stamina");
    ButtonBase& m_EnterButton = Part<ButtonBase>("m_EnterButton");
    // SetEnterButtonInteracable switches this and the next two together, so that no two of them
    // show at once.
    Node& m_NoRoomText = Part("m_NoRoomText");
    Node& m_NoCoinText = Part("m_NoCoinText");
    Node& m_NoStaminaText = Part("m_NoStaminaText");
};
}
