/*
 * Starts the shop's scene, advances its services on each tick and builds its guests.
 */
#include "app/GameLifetimeScope.h"

#include "customers/guests/CustomerPresenter.h"

namespace Kettlemoor
{
GameLifetimeScope::GameLifetimeScope(Node& root, BaseLifetimeScope& lasting)
    : SceneLifetimeScope(root, "GameScene", lasting)
{
    m_Log.End();
    // By now every member exists, which the scene relies on, as it reaches the menus and dialogs.
    scene.Construct();
}

GameLifetimeScope::~GameLifetimeScope() = default;

void GameLifetimeScope::Tick()
{
    // One service's failure must not stop the clock for those after it.
    const auto tick = [](auto&... each) { (Engine::Log::Guard([&] { each.Tick(); }), ...); };

    // This call is outside the guard: if it throws, none of the services below gets its tick.
    SceneLifetimeScope::Tick();
    // They run from left to right, in this order and not in that of the declarations.
    tick(scene, rewardChecker, gameManager, stamina, dishWash, timeZone, bgm, fever, foodCooker, delivery,
         ramenCreatePoints, debugKey);
}

std::unique_ptr<ICustomer> GameLifetimeScope::MakeCustomer(CustomerData data)
{
    return std::make_unique<Customer>(std::move(data),
                                      std::make_unique<CustomerPresenter>(templateLoader, playArea, seatObjects),
                                      Customer::Context{facility, customerHints, parameter, clock, random});
}
}
