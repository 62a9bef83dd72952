/*
 * Declares the list of storytellers and the entry for one of them. The view gathers its entries
 * when it is built, fills them by id in Set and merges their clicks with the main button's into
 * onSelect.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/StoryData.h"

namespace Kettlemoor
{
// One person in the list: a nameless silhouette until they have been met.
class StoryListCustomer : public Component
{
public:
    explicit StoryListCustomer(Node& node);

    int id() const { return m_Id; }
    Observable<int>& onClick() { return m_OnClick; }

    void SetData(const StoryListViewData& viewData);
    void SetName(std::string_view tableName, std::string_view key) { m_CharacterName.Bind(tableName, key); }

private:
    // Read from the entry's own settings; it is the key by which the view finds the entry's
    // record.
    const int m_Id = Setting().Integer("m_Id");
    ButtonBase& m_Button = GetNode().As<ButtonBase>();
    Label& m_CharacterName = Part<Label>("m_CharacterName");
    Node& m_EnableParent = Part("m_EnableParent");
    Node& m_DisableParent = Part("m_DisableParent");
    Node& m_NewImage = Part("m_NewImage");
    Node& m_CompleteImage = Part("m_CompleteImage");
    Subject<int> m_OnClick;
};

class StoryListView : public ModalViewBase
{
public:
    explicit StoryListView(Node& node);

    Observable<>& onCloseObserve() { return m_CloseButton.onClickObserve(); }
    // A customer's id, or the main story's.
    Observable<int>& onSelect() { return m_OnSelect; }

    // Can be called again with fresh data: the existing entries are updated in place and none are
    // created.
    void Set(const std::vector<StoryListViewData>& viewDataList);

private:
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    ButtonBase& m_MainButton = Part<ButtonBase>("m_MainButton");
    // The main story's own mark, found under its button.
    Node& m_CompleteImage = Part("m_MainButton/m_CompleteImage");
    const std::vector<StoryListCustomer*> m_CustomerList = AttachAll<StoryListCustomer>("Customer");
    Subject<int> m_OnSelect;
};
}
