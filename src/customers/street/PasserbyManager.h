#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
class PasserbyView;

// One figure and its walk, and how often it is chosen.
struct PasserbyObjectSetting
{
    const Prototype& m_PasserbyTemplate;
    Node& m_StartPoint;
    Node& m_EndPoint;
    int m_Weight = 1;
};

// Keeps a few people walking in the street. They are scenery, and change nothing in the game.
class PasserbyManager : public Component
{
public:
    explicit PasserbyManager(Node& node);

    void Update() override;

private:
    const PasserbyObjectSetting& ChooseRoute() const;
    void SendOut(const PasserbyObjectSetting& route);

    Node& m_Area = Part("m_Area");
    const int m_LimitPasserbyNum = Setting().Integer("m_LimitPasserbyNum", 3);
    const float m_SpawnInterval = Setting().Number("m_SpawnInterval");
    std::vector<PasserbyObjectSetting> m_PasserbyObjectSetting;
    std::vector<const PasserbyView*> m_ContentList;
    float m_ElapsedTime = 0;
};
}
