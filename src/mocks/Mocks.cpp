/*
 * Checks at compile time that the listed substitutes can be instantiated, which means none of them
 * leaves a pure virtual of its interface unanswered. Nothing here runs: when an interface gains a
 * method that its substitute lacks, the build stops at the group that names it. A new substitute
 * is covered only once it is added to one of the lists.
 */
#include "mocks/AllHeaders.h"

#include <type_traits>

// Keeps every substitute in step with its interface, whether or not a test uses it today.
namespace Kettlemoor
{
namespace
{
using namespace Pendral;
using namespace Pendral::Mock;

// One abstract type turns the whole group false. The types must be complete here, so their headers
// have to be included above.
template <class... Substitutes>
constexpr bool s_AreWhole = (!std::is_abstract_v<Substitutes> && ...);

static_assert(
    s_AreWhole<MenuMock, MenuPrePostProcessMock, ModalMockBase, ModalPrePostProcessMock,
               MockApplicationBackgroundObserver, MockAudioObject, MockAudioObjectFactory, MockAudioPlayer,
               MockAudioRepository, MockBackKeyController, MockMaskView, MockMenuChange, MockModalChange, MockTimer>);
static_assert(s_AreWhole<MockLoadChecker, MockLocalizeController, MockParameter>);
static_assert(s_AreWhole<MockGameInformationController, MockTimeZoneController>);
static_assert(s_AreWhole<MockFacilityGetter, MockFacilityPresenter, MockFeverChecker, MockFoodCookChecker,
                         MockFoodCookerPresenter, MockFoodStockerPresenter, MockRecipeDetail>);
static_assert(s_AreWhole<MockCustomerHintController, MockCustomerPresenter, MockCustomerSelector, MockDishWashPresenter,
                         MockSeatObjectManager>);
static_assert(s_AreWhole<MockRequestRamenDataRepository, MockRequestRamenManager>);
static_assert(s_AreWhole<MockStoryLogPresenter, MockStoryPresenter, MockStoryRepository, MockStoryTrigger,
                         MockStoryTriggerPresenter, MockTutorialChecker>);
static_assert(s_AreWhole<MockDeliveryChecker, MockDeliveryUpdateChecker>);
// MockInterstitialChecker is an alias, so this tests Interstitial itself.
static_assert(s_AreWhole<MockInterstitialChecker, MockRewardChecker>);
}
}
