/*
 * Sends figures along weighted routes at a fixed interval while fewer than the limit are out. The
 * constructor gathers the routes, Update counts the time, ChooseRoute draws one and SendOut starts
 * the walk. Each figure leaves m_ContentList when its walk ends, which makes room for another.
 */
#include "customers/street/PasserbyManager.h"

#include "customers/street/PasserbyView.h"
#include "engine/Runtime.h"
#include "engine/scene/Prototype.h"
#include "foundation/data/RandomEntry.h"

namespace Kettlemoor
{
PasserbyManager::PasserbyManager(Node& node) : Component(node)
{
    for (const Prototype* route : Parts<Prototype>("Route"))
    {
        const Engine::Element& setting = route->GetNode().Source();
        m_PasserbyObjectSetting.push_back({*route, Part(setting.Text("m_StartPoint")), Part(setting.Text("m_EndPoint")),
                                           setting.Integer("m_Weight", 1)});
    }
}

void PasserbyManager::Update()
{
    // The clock stands still while the street is full, so after somebody leaves a full street the
    // whole interval still has to pass.
    if (m_PasserbyObjectSetting.empty() || std::ssize(m_ContentList) >= m_LimitPasserbyNum)
        return;
    m_ElapsedTime += DeltaTime();
    if (m_ElapsedTime < m_SpawnInterval)
        return;
    m_ElapsedTime = 0;
    SendOut(ChooseRoute());
}

const PasserbyObjectSetting& PasserbyManager::ChooseRoute() const
{
    if (m_PasserbyObjectSetting.size() == 1)
        return m_PasserbyObjectSetting.front();
    RandomEntry routes(GetRuntime().decorationRandom);
    // Count before each Add is 0, 1, 2 and so on, so the entry drawn is an index into the list.
    for (const PasserbyObjectSetting& route : m_PasserbyObjectSetting)
        routes.Add(routes.Count(), route.m_Weight);
    return m_PasserbyObjectSetting.at(routes.Get());
}

void PasserbyManager::SendOut(const PasserbyObjectSetting& route)
{
    PasserbyView& passerby = route.m_PasserbyTemplate.Copy<PasserbyView>(m_Area);
    // Subscribe and list the figure before Move, so that even a walk that ends at once is noticed
    // and removed.
    passerby.onMoveEnd().Subscribe(passerby, [this, &passerby] {
        std::erase(m_ContentList, &passerby);
        passerby.Dispose();
    });
    m_ContentList.push_back(&passerby);
    passerby.Move(route.m_StartPoint, route.m_EndPoint);
}
}
