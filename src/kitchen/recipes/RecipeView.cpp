/*
 * Shows a long list of foods with a small pool of cells. Init or InitDelivery takes the entries,
 * InitContents picks those that pass the filter and makes the cells, and UpdateContentDisplay
 * binds cells to entries as the list scrolls. A cell's choice comes back through Choose, which
 * publishes the food's master data. The filtered list points into m_DataList, so the two must be
 * renewed together.
 */
#include "kitchen/recipes/RecipeView.h"

#include "engine/core/Log.h"
#include "kitchen/recipes/FoodStockFacilityView.h"
#include "kitchen/recipes/RecipeContent.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
// Beyond those that fit the window whole.
constexpr int s_SpareContentCount = 3;
}

RecipeView::RecipeView(Node& node) : ListSheetView(node), m_Facility(AttachAll<FoodStockFacilityView>("m_Facility"))
{
    m_Filter.onChanged().Subscribe(*this, [this] { InitFoodType(); });
    m_ScrollRect.onScroll().Subscribe(*this, [this] { UpdateContentDisplay(); });
}

RecipeView::~RecipeView()
{
    Engine::Log::Debug("Dispose");
}

void RecipeView::Init(std::vector<RecipeViewData> dataList, bool isComplete, const PlayerData& playerData,
                      const std::vector<FoodStock>& stockList, int stamina)
{
    // Drops the pointers into m_DataList before its entries are replaced.
    ClearRows();
    m_DataList = std::move(dataList);
    m_PlayerData = &playerData;
    m_Stamina = stamina;
    m_MaskButton.SetActive(false);
    m_Complete.SetActive(isComplete);
    m_Title.SetActive(false);
    for (Node* part : m_FacilityViewList)
        part->SetActive(true);
    for (FoodStockFacilityView* facility : m_Facility)
        facility->Set(stockList);
    InitContents(true);
}

void RecipeView::InitDelivery(std::vector<RecipeViewData> dataList)
{
    ClearRows();
    m_DataList = std::move(dataList);
    // There is no player to measure costs against here, so the cells are given null.
    m_PlayerData = nullptr;
    m_Stamina = 0;
    m_MaskButton.SetActive(true);
    for (Node* part : m_FacilityViewList)
        part->SetActive(false);
    InitContents(false);
}

void RecipeView::UpdateProgress(const FoodSaveData& progress)
{
    for (RecipeViewData& entry : m_DataList)
        if (entry.m_MasterData.m_Id == progress.m_FoodId)
            entry.m_SaveData = progress;
    // Without a top index every cell counts as unbound, so the visible rows are filled again.
    // Order and filter stay as they were.
    m_TopIndex.reset();
    UpdateContentDisplay();
}

void RecipeView::InitFoodType()
{
    InitContents(true);
    // A shorter list could otherwise be left scrolled to where the longer one was.
    m_ScrollRect.SetVerticalNormalizedPosition(s_Top);
}

void RecipeView::InitContents(bool enableNeedFoodCook)
{
    if (m_ViewDataList.empty())
        m_EnableNeedFoodCook = enableNeedFoodCook;
    ClearRows();
    for (RecipeViewData& entry : m_DataList)
        if (m_Filter.Passes(entry.m_MasterData.m_FoodType))
            m_ViewDataList.push_back(&entry);
    m_EmptyText.SetActive(m_ViewDataList.empty());

    const int entryCount = static_cast<int>(m_ViewDataList.size());
    // The content is as tall as all the entries together, though only a few have cells, so that
    // the scroll range fits the whole list.
    m_ScrollRect.Content().EditBox().height = Engine::Length::Fixed(m_TemplateHeight * static_cast<float>(entryCount));
    const int windowCount = static_cast<int>(m_ScrollRect.GetNode().Size().y / m_TemplateHeight);
    // With rows of 100 in a window of 650, 6 fit whole and the pool is 9 cells; a list of 4 gets
    // only 4. The pool never exceeds the entries, which keeps lastTop from going negative.
    while (std::ssize(m_ContentList) < std::min(windowCount + s_SpareContentCount, entryCount))
    {
        RecipeContent& content = m_ContentTemplate.Copy<RecipeContent>(m_ScrollRect.Content());
        content.onMakeObserve().Subscribe(content, [this](int foodId) { Choose(foodId); });
        m_ContentList.push_back(&content);
    }
    UpdateContentDisplay();
}

void RecipeView::ClearRows()
{
    ListSheetView::ClearRows();
    m_ContentList.clear();
    m_ViewDataList.clear();
    // A top index left over would make the next pass take entries as bound to cells that are gone.
    m_TopIndex.reset();
}

// Only the entries that have come within reach are bound, each to the cell of one that has gone.
void RecipeView::UpdateContentDisplay()
{
    const int poolSize = static_cast<int>(m_ContentList.size());
    const int lastTop = static_cast<int>(m_ViewDataList.size()) - poolSize;
    // The clamp keeps the pool within the list: with 20 entries and 9 cells the top is at most 11,
    // even when scrolled past the end.
    const int top = std::clamp(static_cast<int>(m_ScrollRect.Offset() / m_TemplateHeight), 0, lastTop);
    const std::optional<int> before = std::exchange(m_TopIndex, top);
    // Going from top 0 to 2 with 9 cells, entries 2 to 8 keep theirs and only 9 and 10 are bound,
    // to cells 0 and 1.
    for (int index = top; index < top + poolSize; ++index)
        if (!before || index < *before || index >= *before + poolSize)
            BindContent(index);
}

void RecipeView::BindContent(int index)
{
    RecipeContent& content = *m_ContentList[index % m_ContentList.size()];
    content.GetNode().position.y = m_TemplateHeight * static_cast<float>(index);
    content.Init(*m_ViewDataList[index], m_PlayerData, m_Stamina, m_EnableNeedFoodCook);
}

void RecipeView::Choose(int foodId)
{
    const auto found = std::ranges::find(m_ViewDataList, foodId, [](auto* entry) { return entry->m_MasterData.m_Id; });
    // A food that is not among the filtered entries is ignored.
    if (found != m_ViewDataList.end())
        m_OnOpenDetail.Publish((*found)->m_MasterData);
}
}
