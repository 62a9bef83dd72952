/*
 * Chooses a guest's next dish from the stock that no one has reserved yet. Untried dishes come
 * first, in the order story, favourite, new course, and a refill of something already served is
 * the last resort. GetAndReserve records the choice so that the same portion is not promised
 * twice, and RemoveReserve has to release it later. Until then the reservation counts against the
 * stock on each new choice.
 */
#include "customers/guests/CustomerFoodSelector.h"

#include "foundation/contracts/Kitchen.h"
#include "foundation/data/FindById.h"
#include "framework/services/ILogger.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
constexpr std::size_t s_DishesMax = 3;

// A guest has one dish of each course, in this order.
constexpr std::pair<FoodType, FoodType> s_Courses[] = {
    {FoodType::Rice, FoodType::Ramen},
    {FoodType::MainDish, FoodType::MainDish},
    {FoodType::SideDish, FoodType::DrinkAndDessert},
};

// Takes the menu by value, so the caller's list stays whole and can be filtered again.
std::vector<const FoodMasterData*> Only(std::vector<const FoodMasterData*> menu, auto isWanted)
{
    std::erase_if(menu, [&](const FoodMasterData* food) { return !isWanted(*food); });
    return menu;
}
}

CustomerFoodSelector::CustomerFoodSelector(IFoodStocker& stocker, IStoryTrigger& storyTrigger, IRecipeManager& recipes,
                                           IFacilityGetter& facility, ITutorialChecker& tutorial, Random& random,
                                           ILogger& logger)
    : m_Stocker(stocker), m_StoryTrigger(storyTrigger), m_Recipes(recipes), m_Facility(facility), m_Tutorial(tutorial),
      m_Random(random), m_Logger(logger)
{
}

void CustomerFoodSelector::SetReservedFoodData(ReservedFoodData reservedFoodData)
{
    m_ReservedFoodData = std::move(reservedFoodData);
}

std::optional<FoodMasterData> CustomerFoodSelector::GetAndReserve(const OrderData& orderData)
{
    const FoodMasterData* const food = Choose(orderData);
    if (!food)
        return std::nullopt;
    // The dish is copied both into the reservations and to the caller, so neither depends on the
    // stock list afterwards.
    return m_ReservedFoodData.m_foodList.emplace_back(*food);
}

void CustomerFoodSelector::RemoveReserve(const FoodMasterData& foodData)
{
    std::vector<FoodMasterData>& reserved = m_ReservedFoodData.m_foodList;
    // Releases one portion only: if dish 7 is reserved twice, one reservation remains. An id that
    // is not reserved throws.
    const auto portion = std::ranges::find(reserved, foodData.m_Id, &FoodMasterData::m_Id);
    if (portion == reserved.end())
        throw std::out_of_range(fmt::format("Food id {0} は注文予約リストに存在しません", foodData.m_Id));
    reserved.erase(portion);
}

// A guest who finds nothing asks again every frame, so an empty stock must cost next to nothing.
const FoodMasterData* CustomerFoodSelector::Choose(const OrderData& order)
{
    const std::vector<FoodMasterData>& served = order.m_OrderedFoodList;
    // Refills count towards the limit too, since the served list holds every dish in turn.
    if (served.size() >= s_DishesMax)
        return nullptr;

    const Menu unreserved = UnreservedFoods();
    const Menu untried = Only(unreserved, [&](const FoodMasterData& food) { return !FindById(served, food.m_Id); });
    // With nothing untried none of these three can find a dish, so outside the tutorial they are
    // skipped, along with the story lookup and its log lines.
    if (!untried.empty() || m_Tutorial.isTutorial)
    {
        if (const FoodMasterData* const food = ChooseForStory(untried, order.m_CustomerData.m_Id))
            return food;
        if (const FoodMasterData* const food = ChooseFavorite(untried, order.m_CustomerData))
            return food;
        if (const FoodMasterData* const food = ChooseNewCourse(untried, served))
            return food;
    }
    return ChooseRefill(unreserved, order);
}

const FoodMasterData* CustomerFoodSelector::ChooseForStory(const Menu& menu, int customerId)
{
    const StoryNeedFoodData need = m_StoryTrigger.GetNeedFood(customerId);
    if (need.m_FoodId == FoodMasterData::emptyId)
        return nullptr;
    m_Logger.Log("ストーリーに必要な料理 : {0}", need.m_FoodId);
    const auto food = std::ranges::find(menu, need.m_FoodId, &FoodMasterData::m_Id);
    // The recipe level must suffice and the dish must be on the menu. If either fails, the guest
    // is not held up but goes on to favourites and courses.
    if (m_Recipes.CheckFoodLevel(need) && food != menu.end())
        return *food;
    m_Logger.Log("有効なストックに {0} が無い", need.m_FoodId);
    return nullptr;
}

const FoodMasterData* CustomerFoodSelector::ChooseFavorite(const Menu& menu, const CustomerMasterData& customer)
{
    return Draw(Only(menu, [&](const FoodMasterData& food) { return customer.IsFavorite(food.m_Id); }));
}

const FoodMasterData* CustomerFoodSelector::ChooseNewCourse(const Menu& menu, const std::vector<FoodMasterData>& served)
{
    for (const auto& course : s_Courses)
    {
        const auto isOfCourse = [&](const FoodMasterData& food) {
            return food.m_FoodType == course.first || food.m_FoodType == course.second;
        };
        // A guest who has had ramen is past the first pair. If no main dish is left either, the
        // search moves on to a side dish, drink or dessert.
        if (std::ranges::any_of(served, isOfCourse))
            continue;
        if (const FoodMasterData* const food = Draw(Only(menu, isOfCourse)))
            return food;
    }
    return nullptr;
}

const FoodMasterData* CustomerFoodSelector::ChooseRefill(const Menu& menu, const OrderData& order)
{
    // The roll comes last, so it is made only when a refill is possible at all. A rate of 0.3 lets
    // about three in ten requests through.
    if (menu.empty() || order.m_IsRefill || !m_Facility.GetEnable(FacilityEffect::OrderSpeed, -1) ||
        m_Random.Range(0.f, 1.f) > m_Facility.GetFloat(FacilityEffect::OrderSpeed, -1))
        return nullptr;
    // Works on the unreserved menu rather than the untried one, which by definition has none of
    // the served dishes.
    return Draw(Only(menu, [&](const FoodMasterData& food) { return FindById(order.m_OrderedFoodList, food.m_Id); }));
}

const FoodMasterData* CustomerFoodSelector::Draw(const Menu& menu)
{
    // An empty menu gives null, which callers take as a sign to try the next rule.
    return menu.empty() ? nullptr : menu[m_Random.Range(0, static_cast<int>(menu.size()))];
}

CustomerFoodSelector::Menu CustomerFoodSelector::UnreservedFoods() const
{
    Menu menu;
    for (const FoodStock& slot : m_Stocker.GetStockList())
    {
        // With 3 in stock, 2 reservations leave the dish on the menu, 3 take it off, and 4 throw,
        // because more was promised than there is.
        const auto reserved = std::ranges::count(m_ReservedFoodData.m_foodList, slot.m_FoodId, &FoodMasterData::m_Id);
        if (reserved > slot.m_Count)
            throw std::out_of_range(
                fmt::format("Food Id : {0} が過剰に注文され、在庫数がマイナスになっています", slot.m_FoodId));
        // The menu holds pointers to the stocked dishes, not copies, so it is meant to last for
        // one choice only.
        if (reserved < slot.m_Count)
            menu.push_back(&slot.m_FoodData);
    }
    return menu;
}
}
