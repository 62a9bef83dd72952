#pragma once

#include "framework/menus/IMenu.h"
#include "framework/menus/MenuStateChanger.h"

#include <map>

namespace Pendral
{
class ILogger;

// Where the machine notes its moves, for menus that want to know how they were reached.
struct MenuStateRepository
{
    int prevIndex = 0;
    int baseIndex = 0;
};

class IMenuStateMachine
{
public:
    virtual ~IMenuStateMachine() = default;

    // Switches, and clears the history.
    virtual Task<> ChangeIndex(Index index) = 0;
    // Switches, remembering the menu it leaves; going on to one in the history is going back to it.
    virtual Task<> NextIndex(Index nextIndex) = 0;
    virtual Task<> PrevIndex() = 0;
    virtual int GetPrevIndex() const = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

// Switches among a scene's menus: the old one is gone before the new one begins. A request that arrives
// during a switch is dropped.
class MenuStateMachine : public IMenuStateMachine, public Owner
{
public:
    MenuStateMachine(ILogger& logger, const std::vector<IMenu*>& menuList, MenuHooks hooks,
                     MenuStateRepository& repository, IMenuStateChanger& changer);

    Task<> ChangeIndex(Index index) override;
    Task<> NextIndex(Index nextIndex) override;
    Task<> PrevIndex() override;
    int GetPrevIndex() const override;
    void Update(float deltaTime) override;
    void Dispose() override;
    void Tick() { Update(Engine::DeltaTime()); }

private:
    bool Admit(int index) const;
    void RecordMoveTo(int index);
    Task<> SwitchTo(int index);
    Task<> Replace(IMenu* before, IMenu* next);

    ILogger& m_Logger;
    MenuStateRepository& m_Repository;
    IMenuStateChanger& m_Changer;
    std::map<int, IMenu*> m_MenuIndexDic;
    std::vector<int> m_MenuIndexHistoryList;
    MenuHooks m_Hooks;
    IMenu* m_NowMenu = nullptr;
    int m_MovingMenuIndex = MenuDefine::emptyIndex;
};
}
