#pragma once

#include "foundation/FoodTypeFilter.h"
#include "foundation/ViewKit.h"
#include "foundation/data/FoodData.h"
#include "framework/views/ListSheetView.h"

namespace Kettlemoor
{
class FoodStockFacilityView;
class RecipeContent;
struct PlayerData;

// The list of foods, filtered by type: the recipe book's, or a delivery's to pick a dish from. An instance is only ever
// the one or the other. However long the list, it has just enough cells to cover its window, and moves them as it
// scrolls.
class RecipeView : public Pendral::ListSheetView
{
public:
    explicit RecipeView(Node& node);
    ~RecipeView() override;

    Observable<>& onComplete() { return m_Complete.onClickObserve(); }
    // A food has been chosen.
    Observable<FoodMasterData>& onOpenDetail() { return m_OnOpenDetail; }

    // One of these comes before every opening. The player's record must outlive it.
    void Init(std::vector<RecipeViewData> dataList, bool isComplete, const PlayerData& playerData,
              const std::vector<FoodStock>& stockList, int stamina);
    void InitDelivery(std::vector<RecipeViewData> dataList);

    // The player has got further with a food, or has looked at it, since the list was filled.
    void UpdateProgress(const FoodSaveData& progress);

private:
    void InitFoodType();
    void InitContents(bool enableNeedFoodCook);
    void ClearRows() override;
    void UpdateContentDisplay();
    void BindContent(int index);
    void Choose(int foodId);

    ButtonBase& m_MaskButton = Part<ButtonBase>("m_MaskButton");
    ButtonBase& m_Complete = Part<ButtonBase>("m_Complete");
    Node& m_Title = Part("m_Title");
    Node& m_EmptyText = Part("m_EmptyText");
    // What the book has and a delivery's list has not.
    std::vector<Node*> m_FacilityViewList = Parts("m_FacilityView");
    std::vector<FoodStockFacilityView*> m_Facility;
    FoodTypeFilter& m_Filter = Attach<FoodTypeFilter>("m_FoodToggleGroup");
    const float m_TemplateHeight = m_ContentTemplate.GetNode().Source().Number("m_RowHeight");

    std::vector<RecipeViewData> m_DataList;
    // Those of them that pass the filter.
    std::vector<RecipeViewData*> m_ViewDataList;
    // A ring: entry n is shown by cell n modulo their number.
    std::vector<RecipeContent*> m_ContentList;
    // The first entry that has a cell, unless none has yet.
    std::optional<int> m_TopIndex;
    // Null in a delivery.
    const PlayerData* m_PlayerData = nullptr;
    int m_Stamina = 0;
    bool m_EnableNeedFoodCook = true;

    Subject<FoodMasterData> m_OnOpenDetail;
};
}
