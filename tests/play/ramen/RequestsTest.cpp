#include "play/ShopTest.h"

namespace Kettlemoor
{
namespace
{
using Requests = ShopTest;

TEST_F(Requests, AReceiptWithoutARequestEndsItsTalkAndAnnouncesNothing)
{
    Open();
    shop().storyRepository.SetPlayingTalkData(1, 1010, 0, 999);
    shop().requestRamenManager.SetStoryRequestRamenData(1010, 999);
    shop().common.modalChanger.Push(ModalIndex::RequestRamenReceipt);
    driver->Wait(1);

    EXPECT_EQ(driver->Dialog(), -1);
    EXPECT_TRUE(driver->TapPoint("m_MakeoverButton"));
    EXPECT_EQ(shop().storyRepository.storyPlayingData().m_TalkId, 0);
    EXPECT_FALSE(shop().requestRamenManager.CheckNew());
    EXPECT_FALSE(shop().ramenHelpChecker.informationRequestRamenData);
}

TEST_F(Requests, TheEmptyListSaysWhetherMoreAreToCome)
{
    Open();
    for (const bool isAllDone : {false, true})
    {
        driver->Tap("m_MakeoverButton");
        ASSERT_TRUE(WaitForDialog(ModalIndex::RequestRamen));
        EXPECT_EQ(Shown("m_NoDataText").empty(), isAllDone);
        EXPECT_NE(Shown("m_RamenRequestComplete").empty(), isAllDone);
        driver->Press(Engine::Key::Back);
        driver->Wait(1);

        for (const RequestRamenData& request : shop().master.m_RequestRamenDataList)
            shop().requestRamenManager.GetSaveData(request.m_Id) = {request.m_Id, true, true, false};
    }
}
}
}
