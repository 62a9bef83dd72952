/*
 * Plays the offer on the television from the tap to the reward, and checks that the fever starts
 * only once the dialog has closed.
 */
#include "play/ShopTest.h"

namespace Kettlemoor
{
using RewardTest = ShopTest;

TEST_F(RewardTest, TheTelevisionStartsAFever)
{
    save.m_IsFinishFirstRewardAd = true;
    Open();
    // The offer can differ from call to call, so it is drawn again until it is the fever.
    while (shop().rewardChecker.GetAdRewardType() != AdRewardType::Fever)
        shop().rewardChecker.EnableReward();
    ASSERT_TRUE(driver->WaitUntil([this] { return shop().tvView.CheckEnable(); }, 30));
    driver->Tap("TvView");
    ASSERT_TRUE(WaitForDialog(ModalIndex::Reward));
    EXPECT_EQ(Shown("RewardView/Fever").size(), 1);

    driver->Tap("m_YesButton");
    EXPECT_FALSE(shop().fever.IsFever());
    ASSERT_TRUE(WaitForDialog(-1));
    EXPECT_TRUE(shop().fever.IsFever());
}
}
