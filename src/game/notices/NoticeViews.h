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
    explicit NoticeView(Node& node, std::string_view endState = "MoveIn");

    void Update() override;

protected:
    Animator& m_Animator;

private:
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

// Says an entry of the table "UI".
class EntryNoticeView : public NoticeView
{
public:
    EntryNoticeView(Node& node, std::string_view localizeEntry);
};

using NewFacilityInformation = EntryNoticeView;
using StaminaRecover = EntryNoticeView;

class RamenHintPointGetInformationView : public NoticeView
{
public:
    RamenHintPointGetInformationView(Node& node, std::string getPointText);
};

// A picture and a name.
class PictureNoticeView : public NoticeView
{
public:
    PictureNoticeView(Node& node, const FoodMasterData& food);
    PictureNoticeView(Node& node, const CustomerMasterData& customer);
    PictureNoticeView(Node& node, const StoryTriggerData& story);
    PictureNoticeView(Node& node, const RequestRamenData& request);

private:
    PictureNoticeView(Node& node, std::string_view table, std::string_view entry);

    Image& m_Icon;
};

using FoodLevelUpInformationView = PictureNoticeView;
using NewRecipeInformationView = PictureNoticeView;
using NewCustomerInformationView = PictureNoticeView;
using NewCustomerStoryInformationView = PictureNoticeView;
using RequestRamenRecipeInformationView = PictureNoticeView;
}
