/*
 * Checks views against a whole scene: how a presenter makes, closes and disposes of its view, how
 * anchors are looked up, how the curtain blocks taps, and how the camera's size depends on the
 * screen.
 */
#include "framework/SceneFixture.h"
#include "framework/views/CameraAdjuster.h"

namespace Pendral
{
namespace
{
using Views = SceneFixture;

TEST_F(Views, APresenterMakesOneViewUnderItsAnchorAFrameLater)
{
    Presenter<ViewBase> presenter(common().templateLoader, "First", ViewLife::Kept, SceneAnchorIndex::HeaderArea);
    presenter.Open().Forget();
    // The second call comes before the first has made a view, and must not lead to another one.
    presenter.Open().Forget();
    EXPECT_EQ(presenter.view(), nullptr);
    Wait(0.5f);
    EXPECT_EQ(common().scene.FindAll("HeaderArea/First").size(), 1);
    EXPECT_TRUE(presenter.view()->IsActive());

    presenter.Close().Forget();
    Step(3);
    // The view is still closing, and disposing of the presenter twice must neither fail nor leave
    // the view behind.
    presenter.Dispose();
    presenter.Dispose();
    Wait(0.5f);
    EXPECT_TRUE(Get("HeaderArea").Children().empty());
}

TEST_F(Views, AnAnchorThatIsMissingOrDestroyedIsAnError)
{
    EXPECT_EQ(common().selector.Get(SceneAnchorIndex::Empty), nullptr);
    EXPECT_THROW(common().selector.Get(SceneAnchorIndex::Unknown), std::invalid_argument);
    Get("CoinArea").Destroy();
    EXPECT_THAT([&] { common().selector.Get(SceneAnchorIndex::CoinArea); },
                testing::ThrowsMessage<std::invalid_argument>("CoinAreaは設定されていないオブジェクトです"));
}

TEST_F(Views, TheCurtainHoldsTapsFromOneSceneToTheNext)
{
    EXPECT_TRUE(lasting.transition.End().IsDone());
    const Task<> covering = lasting.transition.Start();
    // A second start during the fade is done at once, so only the first task tells when the screen
    // is covered.
    EXPECT_TRUE(lasting.transition.Start().IsDone());
    EXPECT_FALSE(covering.IsDone() || CanTap("Shop"));
    Wait(0.6f);
    EXPECT_TRUE(covering.IsDone());

    Reload();
    EXPECT_FALSE(CanTap("Shop"));
    lasting.transition.End().Forget();
    Wait(0.6f);
    EXPECT_TRUE(CanTap("Shop"));
    EXPECT_FALSE(Get("m_Fade").IsActive());
}

TEST_F(Views, TheCameraShowsMoreOnlyOnATallerScreen)
{
    const auto& camera = Get<CameraAdjuster>("Camera");
    EXPECT_FLOAT_EQ(camera.OrthographicSize({1080, 2400}), 12);
    // The tall screen's 12 is 5.4 * 2400 / 1080. The same rule would give 5.4 * 2048 / 1536 = 7.2
    // here, but the size stays at 9.6.
    EXPECT_FLOAT_EQ(camera.OrthographicSize({1536, 2048}), 9.6f);
}
}
}
