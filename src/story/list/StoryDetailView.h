/*
 * Declares the page that shows one customer's stories, with the nodes it drives looked up by name
 * as members when the view is built. A caller subscribes to the close, episode and ending events
 * and passes the page's data to Set, which replaces what was shown. SetStory can also be called
 * alone, but it adds rows without clearing the old ones.
 */
#pragma once

#include "engine/scene/Prototype.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/CustomerData.h"
#include "story/list/StoryDetailContent.h"
#include "story/player/StoryBackground.h"

namespace Kettlemoor
{
class StoryDetailView : public ModalViewBase
{
public:
    using ModalViewBase::ModalViewBase;

    Observable<>& onCloseObserve() { return m_CloseButton.onClickObserve(); }
    // An episode's talk id.
    Observable<int>& onSelect() { return m_OnSelect; }
    // Set shows the button behind this only when enableEnding is given and the customer is the
    // main story's.
    Observable<>& onEnding() { return m_EndingButton.onClickObserve(); }

    void Set(const std::vector<StoryListDetailViewData>& viewDataList, const CustomerMasterData& customer,
             const std::vector<FoodMasterData>& favoriteFoodDataList, bool enableEnding);
    void SetFavoriteFood(const std::vector<FoodMasterData>& foods);
    void SetCustomerInfo(const CustomerMasterData& customer);
    void SetStory(const std::vector<StoryListDetailViewData>& viewDataList);
    void DestroyContents() { m_LayoutGroup.DestroyChildren(); }
    Task<> Close() override;

private:
    // No weekdays hides the whole area; otherwise the labels whose day is listed take
    // m_DefaultColor and the rest m_DisableColor.
    void SetWeekdays(const std::vector<TimeZone>& weekdays);

    ILocalizeController& m_LocalizeController = Service<ILocalizeController>();
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    ButtonBase& m_EndingButton = Part<ButtonBase>("m_EndingButton");
    StoryBackground& m_Bg = Attach<StoryBackground>("m_Bg");
    Image& m_CustomerImage = Part<Image>("m_CustomerImage");
    Node& m_MainCharacter = Part("m_MainCharacter");
    Node& m_CustomerNameFrame = Part("m_CustomerNameFrame");
    Node& m_MainStoryNameFrame = Part("m_MainStoryNameFrame");
    Label& m_CustomerName = Part<Label>("m_CustomerName");
    Label& m_CustomerInfo = Part<Label>("m_CustomerInfo");
    Node& m_TimeZoneArea = Part("m_TimeZoneArea");
    // From Sunday.
    const std::vector<Node*> m_TimeZoneViewList = Parts("Weekday");
    Node& m_FavoriteFoodArea = Part("m_FavoriteFoodArea");
    // The number of these slots limits how many foods can be shown.
    const std::vector<StoryDetailFood*> m_FavoriteFoodList = AttachAll<StoryDetailFood>("FavoriteFood");
    Prototype& m_DetailTemplate = Part<Prototype>("m_DetailTemplate");
    Node& m_LayoutGroup = Part("m_LayoutGroup");
    ScrollView& m_Scroll = Part<ScrollView>("m_Scroll");
    const Engine::Color m_DefaultColor = Setting().Colour("m_DefaultColor");
    const Engine::Color m_DisableColor = Setting().Colour("m_DisableColor");
    // Episode rows relay their talk ids here, so a subscriber need not follow the rows as they are
    // rebuilt.
    Subject<int> m_OnSelect;
};
}
