/*
 * Declares the banners that the notice manager shows. The base class handles their removal, and
 * the subclasses differ in the animator state that ends them and in the content they take. Kinds
 * without content of their own are mere aliases of the base, and the picture notices are aliases
 * of one class whose Init overloads pick the icon and text table by the type of the entry.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
struct CustomerMasterData;
struct FoodMasterData;
struct RequestRamenData;
struct StoryTriggerData;

// A banner that slides over the shop and removes itself when its last state has played. It takes no taps.
class NoticeView : public Component
{
public:
    // The end state must match a state name in the template's animator, or the notice is never
    // destroyed by Update.
    explicit NoticeView(Node& node, std::string_view endState = "MoveIn");

    void Update() override;

protected:
    Animator& m_Animator;

private:
    // A view, not a copy, so the text passed in must outlive the notice, as a string literal does.
    std::string_view m_EndState;
};

// These say nothing but what is in their templates.
using ShopLevelUpView = NoticeView;
using PlayTv = NoticeView;
using DeliveryStartView = NoticeView;

class OverStock : public NoticeView
{
public:
    explicit OverStock(Node& node) : NoticeView(node, "StockFullCutIn") {}
};

class NewFacilityInformation : public NoticeView
{
public:
    using NoticeView::NoticeView;
    void SetLocalizeEntry(std::string_view localizeEntry);
};

class StaminaRecover : public NoticeView
{
public:
    using NoticeView::NoticeView;
    void Init(std::string_view localizeEntry);
};

class RamenHintPointGetInformationView : public NoticeView
{
public:
    using NoticeView::NoticeView;
    void Init(std::string getPointText);
};

// A picture and a name.
class PictureNoticeView : public NoticeView
{
public:
    // Ends on "MoveOut" instead of the default, because "MoveIn" is only the first half of its
    // movement.
    explicit PictureNoticeView(Node& node);

    void Init(const FoodMasterData& food);
    void Init(const CustomerMasterData& customer);
    void Init(const StoryTriggerData& story);
    void Init(const RequestRamenData& request);

private:
    // The common last step of the Init overloads; the entry is looked up in the given text table.
    void MoveIn(std::string_view table, std::string_view nameEntry);

    Image& m_Icon;
};

using FoodLevelUpInformationView = PictureNoticeView;
using NewRecipeInformationView = PictureNoticeView;
using NewCustomerInformationView = PictureNoticeView;
using NewCustomerStoryInformationView = PictureNoticeView;
using RequestRamenRecipeInformationView = PictureNoticeView;
}
