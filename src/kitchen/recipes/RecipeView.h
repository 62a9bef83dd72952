#pragma once

#include "engine/scene/Prototype.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ViewKit.h"
#include "foundation/data/FoodData.h"

namespace Kettlemoor
{
class FoodStockFacilityView;
class RecipeContent;
struct PlayerData;

// The list of foods, filtered by type: the recipe book's, or a delivery's to pick a dish from. An instance is only ever
// the one or the other. However long the list, it has just enough cells to cover its window, and moves them as it
// scrolls.
class RecipeView : public ModalViewBase
{
public:
    explicit RecipeView(Node& node);

    Observable<>& onOpen() { return m_OnOpen; }
    Observable<>& onCloseObserve() { return m_OnCloseObserve; }
    Observable<>& onComplete() { return m_Complete.onClickObserve(); }
    // A food has been chosen.
    Observable<FoodMasterData>& onOpenDetail() { return m_OnOpenDetail; }

    // One of these comes before every opening. The player's record must outlive it.
    void Init(std::vector<RecipeViewData> dataList, bool isComplete, const PlayerData& playerData,
              const std::vector<FoodStock>& stockList, int stamina);
    void InitDelivery(std::vector<RecipeViewData> dataList);

    Task<> Open() override;
    Task<> Close() override;

private:
    void ConnectToggle(ToggleBase& toggle);
    void InitFoodType(FoodType foodType);
    void InitContents(bool enableNeedFoodCook);
    void ClearContents();
    void UpdateContentDisplay();
    void BindContent(int index);
    void Choose(int foodId);

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    ButtonBase& m_MaskButton = Part<ButtonBase>("m_MaskButton");
    ButtonBase& m_Complete = Part<ButtonBase>("m_Complete");
    Node& m_Title = Part("m_Title");
    Node& m_EmptyText = Part("m_EmptyText");
    // What the book has and a delivery's list has not.
    std::vector<Node*> m_FacilityViewList = Parts("m_FacilityView");
    std::vector<FoodStockFacilityView*> m_Facility;
    ScrollView& m_ScrollRect = Part<ScrollView>("m_ScrollRect");
    Node& m_LayoutGroup = Part("m_LayoutGroup");
    Prototype& m_ContentTemplate = Part<Prototype>("m_ContentTemplate");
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
    FoodType m_SelectFoodType = FoodType::All;
    float m_ScrollPosition = 1;

    Subject<> m_OnOpen;
    Subject<> m_OnCloseObserve;
    Subject<FoodMasterData> m_OnOpenDetail;
};
}
