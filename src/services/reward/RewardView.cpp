/*
 * Sets the television's picture and words for a reward.
 */
#include "services/reward/RewardView.h"

#include <fmt/core.h>

namespace Kettlemoor
{
namespace
{
// Throws for Empty, so a view is not shown without a reward.
std::string_view EntryOf(AdRewardType type)
{
    switch (type)
    {
    case AdRewardType::RecoverStamina:
        return "STR_OVERLAP_LIFE_TEXT_002";
    case AdRewardType::Fever:
        return "STR_OVERLAP_FEVER_TEXT_002";
    case AdRewardType::RecoverRamenCreatePoint:
        return "STR_CREATE_RAMEN_TV_COMMENT_002";
    default:
        throw std::invalid_argument(fmt::format("不明な広告報酬タイプです : {}", ToString(type)));
    }
}
}

void RewardView::Set(AdRewardType adRewardType)
{
    // The entry is looked up before anything is bound, so an unknown type throws with the view
    // unchanged.
    m_Text.Bind("UI", EntryOf(adRewardType));
    m_Programmes.ShowOnly(ToString(adRewardType));
}
}
