/*
 * Picks the next things to cook, buy and develop. For the stove, Menu goes through the episodes,
 * the open requests and the foods, WishList turns them into foods with an effort, and Nearest
 * keeps as many as the stock has areas. Batches then leaves out what is well stocked, too dear or
 * refused by the food manager. The other functions read the same Sight and answer one question
 * each.
 */
#include "drive/bot/Plan.h"

#include "app/GameLifetimeScope.h"

namespace Drive::Plan
{
using namespace Kettlemoor;

namespace
{
// A food is cooked again when fewer portions than this are left.
constexpr int s_KeptOnHand = 3;
constexpr int s_KeptWhileLevelling = 8;
constexpr int s_KeptWithStaminaToSpare = 16;

// Efforts, in batches: the less a goal takes, the sooner it is worked for.
constexpr int s_Curiosity = 3;
constexpr int s_Idleness = 1000;
// Turns satisfaction that is lacking into batches, rounded down: 20 lacking counts as 3 batches,
// and 5 or less as none.
constexpr int s_SatisfactionPerBatch = 6;

constexpr int s_CourseCount = 3;

// A guest has one dish of each course.
int CourseOf(const Sight::Food& food)
{
    if (food.m_FoodType == FoodType::Ramen || food.m_FoodType == FoodType::Rice)
        return 0;
    // Whatever is not ramen, rice or a main dish shares the last course.
    return food.m_FoodType == FoodType::MainDish ? 1 : 2;
}

struct Wish
{
    int foodId = 0;
    int effort = 0;
    bool isLevelling = false;
};

// The foods that lead somewhere, each with the effort of the nearest goal that it serves.
class WishList
{
public:
    explicit WishList(const Sight& sight) : m_Sight(sight) {}

    // A food that cannot be cooked yet passes its effort down to the foods it needs. With effort 2
    // and 4 batches to go, those start from 6 and add their own batches. A food already at its
    // level adds no wish. Level and Unlock call each other, so foods that cannot be cooked must
    // not need one another in a circle.
    void Level(int foodId, int level, int effort)
    {
        const int batches = m_Sight.BatchesToLevel(foodId, level);
        if (!m_Sight.CanCook(foodId))
            Unlock(foodId, effort + batches);
        else if (batches > 0)
            m_Wishes.push_back({foodId, effort + batches, true});
    }

    // Goes by the needed foods alone; a recipe that is lacking adds no wish, as no cooking is
    // asked for on its account.
    void Unlock(int foodId, int effort)
    {
        for (const NeedFood& need : m_Sight.FoodOf(foodId).m_NeedFoodList)
            if (need.m_Id != FoodMasterData::emptyId)
                Level(need.m_Id, need.m_Level, effort);
    }

    void Stock(int foodId, int effort)
    {
        if (m_Sight.CanCook(foodId))
            m_Wishes.push_back({foodId, effort, false});
    }

    // One for each food, and shared among the courses: a shelf of nothing but ramen empties slowly and pleases nobody.
    std::vector<Wish> Nearest(int count)
    {
        // With the least effort in front, the first wish met for a food is its nearest goal, and
        // later ones for the same food can be dropped. Between equal efforts the wish made first
        // wins, and its isLevelling with it.
        std::ranges::stable_sort(m_Wishes, {}, &Wish::effort);
        std::vector<Wish> nearest;
        int taken[s_CourseCount] = {};
        for (const Wish& wish : m_Wishes)
        {
            int& ofCourse = taken[CourseOf(m_Sight.FoodOf(wish.foodId))];
            // Each course gets a third of the places, rounded up: with a count of 8 a course may
            // take 3, with 4 it may take 2. A wish of effort 0 may go beyond its course's share
            // but not beyond the count. The result can be shorter than the count.
            const bool hasRoom = std::ssize(nearest) < count && (ofCourse * s_CourseCount < count || wish.effort == 0);
            if (hasRoom && std::ranges::count(nearest, wish.foodId, &Wish::foodId) == 0)
            {
                nearest.push_back(wish);
                ++ofCourse;
            }
        }
        return nearest;
    }

private:
    const Sight& m_Sight;
    std::vector<Wish> m_Wishes;
};

// The first unheard episode of each character in the order of the master data, which is the next
// one due as long as a character's ids ascend there. The pointers lead into the master data.
std::vector<const Sight::Episode*> NextEpisodes(const Sight& sight)
{
    std::vector<const Sight::Episode*> next;
    for (const Sight::Episode& episode : sight.master.m_StoryTriggerDataList)
        if (std::ranges::count(next, episode.m_CharacterId, &Sight::Episode::m_CharacterId) == 0 &&
            !sight.HasHeard(episode))
            next.push_back(&episode);
    return next;
}

bool IsOpen(const Sight& sight, const Sight::Request& request)
{
    const RequestRamenSaveData state = sight.StateOf(request);
    return state.m_IsRequested && !state.m_IsCreated;
}

// The wait for satisfaction is the effort that levelling starts from, so a guest who is far from
// his episode is worked for later. If 30 satisfaction is lacking, the wait is 5, and a food 2
// batches short of its level gets effort 7.
void WishForEpisode(WishList& wishes, const Sight& sight, const Sight::Episode& episode)
{
    const int guestId = episode.m_CharacterId;
    const int lacking = std::max(0, episode.m_NeedSatisfaction - sight.StandingOf(guestId).m_Satisfaction);
    const int wait = lacking / s_SatisfactionPerBatch;
    const int foodId = episode.m_NeedFoodId;
    if (foodId != FoodMasterData::emptyId)
        wishes.Level(foodId, episode.m_NeedFoodLevel, wait);
    // Levels last, so they are worked for on any day, but a dish is put by only for a guest who
    // can come and eat it.
    if (!sight.ComesToday(guestId))
        return;
    // Only the dish itself is missing now, and effort 0 puts it before the other wishes that cost
    // anything.
    if (foodId != FoodMasterData::emptyId && wait == 0 && sight.BatchesToLevel(foodId, episode.m_NeedFoodLevel) == 0)
        wishes.Stock(foodId, 0);
    for (const int favorite : FindById(sight.master.m_CustomerDataList, guestId)->m_FavoriteFoodIdList)
        wishes.Stock(favorite, s_Idleness);
}

std::vector<Wish> Menu(const Sight& sight)
{
    WishList wishes(sight);
    for (const Sight::Episode* episode : NextEpisodes(sight))
        WishForEpisode(wishes, sight, *episode);
    for (const Sight::Request& request : sight.master.m_RequestRamenDataList)
        if (IsOpen(sight, request))
            for (const int foodId : sight.FoodsBehind(request))
                wishes.Unlock(foodId, 0);
    for (const Sight::Food& food : sight.master.m_FoodDataList)
    {
        // Foods that can be cooked already have their needs met and add nothing here.
        wishes.Unlock(food.m_Id, s_Curiosity);
        // Fills what room is left, the dearest dish first: a revenue of 300 gives effort 1700,
        // behind a favourite's 1000.
        wishes.Stock(food.m_Id, 2 * s_Idleness - food.m_Revenue);
    }
    return wishes.Nearest(sight.shop.foodStocker.areaSize());
}

bool IsLarderBare(const Sight& sight)
{
    return sight.shop.foodStocker.GetUsedAreaCount() == 0 && sight.shop.foodCooker.saveData().m_CookFoodList.empty();
}
}

std::vector<const Sight::Food*> Batches(const Sight& sight, bool hasStaminaToSpare)
{
    std::vector<const Sight::Food*> batches;
    for (const Wish& wish : Menu(sight))
    {
        const int kept = !wish.isLevelling   ? s_KeptOnHand
                         : hasStaminaToSpare ? s_KeptWithStaminaToSpare
                                             : s_KeptWhileLevelling;
        const Sight::Food& food = sight.FoodOf(wish.foodId);
        // Each food is held against the whole purse, so the list together may cost more than there
        // is.
        if (sight.PortionsOf(food.m_Id) < kept && food.m_Cost <= sight.Player().m_Coin &&
            sight.shop.foodManager.CheckAddEnable(food))
            batches.push_back(&food);
    }

    // An empty purse is refilled with whatever costs nothing.
    if (batches.empty() && IsLarderBare(sight))
        for (const Sight::Food& food : sight.master.m_FoodDataList)
            if (food.m_Cost == 0 && sight.CanCook(food.m_Id))
                batches.push_back(&food);
    return batches;
}

// A facility whose m_NeedId finds nothing is taken to need no earlier one. One that is paid for
// but not enabled is off the list and still holds back its successor, so null can also come while
// some are unbought. Of equal prices the first stands.
const FacilityData* NextFacility(const Sight& sight)
{
    const std::vector<FacilityData>& facilities = sight.shop.facilityRepository.dataList();
    const FacilityData* cheapest = nullptr;
    for (const FacilityData& facility : facilities)
    {
        const FacilityData* const earlier = FindById(facilities, facility.m_NeedId);
        const bool isOnOffer = !facility.m_Enable && !facility.m_Paid && (!earlier || earlier->m_Enable);
        if (isOnOffer && (!cheapest || facility.m_CoinAmount < cheapest->m_CoinAmount))
            cheapest = &facility;
    }
    return cheapest;
}

const Sight::Request* RequestToDevelop(const Sight& sight)
{
    const int points = sight.shop.ramenCreatePoints.ramenCreatePointData().m_RamenCreatePoint;
    // FirstGuess is wrong on purpose, so the points must last for a second try: a request of 30
    // waits for 60.
    for (const Sight::Request& request : sight.master.m_RequestRamenDataList)
        if (IsOpen(sight, request) && points >= 2 * request.m_NeedPoint &&
            std::ranges::all_of(sight.FoodsBehind(request), [&](int foodId) { return sight.CanCook(foodId); }))
            return &request;
    return nullptr;
}

std::optional<std::vector<int>> FirstGuess(const Sight& sight, const Sight::Request& request)
{
    std::vector<int> guess = sight.AnswerTo(request).m_IngredientList;
    for (const IngredientData& other : sight.master.m_IngredientDataList)
    {
        // An ingredient that is anywhere in the answer is passed over, the last one included, or
        // the guess might not be wrong. An answer of 4, 7, 9 with 2 to spare becomes 4, 7, 2. The
        // answer must have at least one ingredient.
        if (other.m_Type == IngredientType::Normal && sight.CanCook(other.m_FoodId) &&
            std::ranges::count(guess, other.m_Id) == 0)
        {
            guess.back() = other.m_Id;
            return guess;
        }
    }
    return std::nullopt;
}

std::string Outstanding(const Sight& sight)
{
    std::string text;
    for (const Sight::Episode* episode : NextEpisodes(sight))
    {
        text += fmt::format("\n  talk {}: satisfaction {} of {}", episode->m_TalkId,
                            sight.StandingOf(episode->m_CharacterId).m_Satisfaction, episode->m_NeedSatisfaction);
        // A food that cannot be cooked yet is given as level 0, whatever its record says.
        if (const int foodId = episode->m_NeedFoodId; foodId != FoodMasterData::emptyId)
            text += fmt::format(", food {} at level {} of {}", foodId,
                                sight.CanCook(foodId) ? sight.ProgressOf(foodId).m_Level : 0, episode->m_NeedFoodLevel);
    }
    return text;
}
}
