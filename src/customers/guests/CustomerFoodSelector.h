#pragma once

#include "foundation/contracts/Customers.h"
#include "foundation/contracts/Story.h"

namespace Kettlemoor
{
class IFacilityGetter;
class IFoodStocker;
class IRecipeManager;

// Chooses a guest's next dish from the portions that nobody else has ordered: what their story needs, else a
// favourite, else a course they have not had, else perhaps the same again.
class CustomerFoodSelector : public ICustomerFoodSelector
{
public:
    CustomerFoodSelector(IFoodStocker& stocker, IStoryTrigger& storyTrigger, IRecipeManager& recipes,
                         IFacilityGetter& facility, ITutorialChecker& tutorial, Random& random, ILogger& logger);

    const ReservedFoodData& reservedFoodData() const override { return m_ReservedFoodData; }
    void SetReservedFoodData(ReservedFoodData reservedFoodData) override;

    std::optional<FoodMasterData> GetAndReserve(const OrderData& orderData) override;
    void RemoveReserve(const FoodMasterData& foodData) override;
    void RemoveAllDebug() override { m_ReservedFoodData.m_foodList.clear(); }

private:
    // Foods of the stock's own slots, which stand still while one is being chosen.
    using Menu = std::vector<const FoodMasterData*>;

    const FoodMasterData* Choose(const OrderData& order);
    const FoodMasterData* ChooseForStory(const Menu& menu, int customerId);
    const FoodMasterData* ChooseFavorite(const Menu& menu, const CustomerMasterData& customer);
    const FoodMasterData* ChooseNewCourse(const Menu& menu, const std::vector<FoodMasterData>& served);
    const FoodMasterData* ChooseRefill(const Menu& menu, const OrderData& order);
    const FoodMasterData* Draw(const Menu& menu);
    Menu UnreservedFoods() const;

    IFoodStocker& m_Stocker;
    IStoryTrigger& m_StoryTrigger;
    IRecipeManager& m_Recipes;
    IFacilityGetter& m_Facility;
    ITutorialChecker& m_Tutorial;
    Random& m_Random;
    ILogger& m_Logger;
    ReservedFoodData m_ReservedFoodData;
};
}
