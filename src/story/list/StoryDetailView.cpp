/*
 * Fills a customer's story page and lets its images go when it closes. Set clears the old episode
 * rows, then runs the food, customer and episode steps, and the main story is told apart by its
 * customer id. Choices made in the rows are merged into one subject that outlives them.
 */
#include "story/list/StoryDetailView.h"

#include "foundation/LoadUtility.h"

#include <algorithm>

namespace Kettlemoor
{
void StoryDetailView::Set(const std::vector<StoryListDetailViewData>& viewDataList, const CustomerMasterData& customer,
                          const std::vector<FoodMasterData>& favoriteFoodDataList, bool enableEnding)
{
    // SetStory appends copies of the template, so without this a second Set would add to the old
    // rows.
    DestroyContents();
    SetFavoriteFood(favoriteFoodDataList);
    SetCustomerInfo(customer);
    SetStory(viewDataList);
    // Show fails on an id outside the background list, so an unlisted id falls back to entry 0.
    m_Bg.Show(m_Bg.Has(customer.m_BgId) ? customer.m_BgId : 0);
    m_EndingButton.SetActive(enableEnding && customer.m_Id == StoryEntity::mainStoryId);
    m_Scroll.SetVerticalNormalizedPosition(1);
}

void StoryDetailView::SetFavoriteFood(const std::vector<FoodMasterData>& foods)
{
    m_FavoriteFoodArea.SetActive(!foods.empty());
    // The slots are fixed: with two foods and three slots, slots 0 and 1 are filled and slot 2 is
    // hidden. Foods beyond the last slot are dropped.
    for (std::size_t i = 0; i < m_FavoriteFoodList.size(); ++i)
    {
        m_FavoriteFoodList[i]->SetActive(i < foods.size());
        if (i < foods.size())
            m_FavoriteFoodList[i]->Set(foods[i]);
    }
}

void StoryDetailView::SetCustomerInfo(const CustomerMasterData& customer)
{
    m_CustomerName.Bind("CharName", customer.m_Name);
    m_CustomerInfo.Bind("CharName", customer.m_Explain);
    SetWeekdays(customer.m_TimeZone);

    const bool isMainStory = customer.m_Id == StoryEntity::mainStoryId;
    m_CustomerNameFrame.SetActive(!isMainStory);
    m_CustomerImage.SetActive(!isMainStory);
    m_MainStoryNameFrame.SetActive(isMainStory);
    m_MainCharacter.SetActive(isMainStory);
    if (!isMainStory)
        LoadUtility::LoadCustomerImage(m_CustomerImage, customer.m_Id);
}

void StoryDetailView::SetStory(const std::vector<StoryListDetailViewData>& viewDataList)
{
    const std::string levelString = m_LocalizeController.GetEntry("UI", "STR_COOK_MENU_LV");
    for (int number = 1; const StoryListDetailViewData& episode : viewDataList)
    {
        auto& row = m_DetailTemplate.Copy<StoryDetailContent>(m_LayoutGroup, number++);
        row.Set(episode, levelString);
        row.SetName("Episode", episode.m_Title);
        m_OnSelect.Relay(row, row.onSelect());
    }
}

Task<> StoryDetailView::Close()
{
    co_await ModalViewBase::Close();
    LoadUtility::ReleaseIcon(m_CustomerImage);
    for (StoryDetailFood* food : m_FavoriteFoodList)
        food->Release();
}

void StoryDetailView::SetWeekdays(const std::vector<TimeZone>& weekdays)
{
    m_TimeZoneArea.SetActive(!weekdays.empty());
    // day steps once per label whether or not it matches, so the labels must stand in weekday
    // order from Sunday.
    for (int day = static_cast<int>(TimeZone::Sunday); Node * label : m_TimeZoneViewList)
    {
        const bool comes = std::ranges::count(weekdays, static_cast<TimeZone>(day++)) > 0;
        label->tint = comes ? m_DefaultColor : m_DisableColor;
    }
}
}
