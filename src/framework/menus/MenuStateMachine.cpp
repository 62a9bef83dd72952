/*
 * Turns the changer's requests into switches between the registered menus. Each request must pass
 * Admit and then goes through SwitchTo, which runs Replace inside the hooks and reports the new
 * active index. The history holds the indices to go back to, newest last: a change clears it and a
 * next updates it before the switch, while going back shortens it afterwards. m_MovingMenuIndex
 * marks a switch in progress, and m_NowMenu is null while the menus are exchanged, so that Update
 * does not reach a half-open one.
 */
#include "framework/menus/MenuStateMachine.h"

#include "framework/services/ILogger.h"

#include <algorithm>

namespace Pendral
{
MenuStateMachine::MenuStateMachine(ILogger& logger, const std::vector<IMenu*>& menuList, MenuHooks hooks,
                                   MenuStateRepository& repository, IMenuStateChanger& changer)
    : m_Logger(logger), m_Repository(repository), m_Changer(changer), m_Hooks(std::move(hooks))
{
    changer.changeIndex().Changes().Subscribe(*this, [this](int index) { ChangeIndex(index).Forget(); });
    changer.nextIndex().Changes().Subscribe(*this, [this](int index) { NextIndex(index).Forget(); });
    changer.prevIndex().Subscribe(*this, [this] { PrevIndex().Forget(); });

    for (IMenu* menu : menuList)
    {
        const int index = menu->selfIndex().value;
        if (!m_MenuIndexDic.emplace(index, menu).second)
            throw std::invalid_argument(fmt::format("Index {}は既に登録されています", index));
        m_Logger.Log("AddMenu : {}", index);
    }
}

Task<> MenuStateMachine::ChangeIndex(Index index)
{
    if (!Admit(index.value))
        co_return;
    m_Logger.Log("ChangeIndex : {}", index.value);
    // Done only after Admit, so a refused request leaves the history as it was.
    m_MenuIndexHistoryList.clear();
    m_Repository.baseIndex = index.value;
    co_await SwitchTo(index.value);
}

Task<> MenuStateMachine::NextIndex(Index nextIndex)
{
    if (!Admit(nextIndex.value))
        co_return;
    // Has to come before SwitchTo, since Replace clears m_NowMenu, from which the menu being left
    // is recorded.
    RecordMoveTo(nextIndex.value);
    co_await SwitchTo(nextIndex.value);
}

Task<> MenuStateMachine::PrevIndex()
{
    if (m_MenuIndexHistoryList.empty())
        throw std::logic_error("戻るMenu Indexが存在しません");
    if (!Admit(GetPrevIndex()))
        co_return;
    // The entry is removed only after the switch, so if that throws, the way back is still there.
    co_await SwitchTo(GetPrevIndex());
    m_MenuIndexHistoryList.pop_back();
}

int MenuStateMachine::GetPrevIndex() const
{
    return m_MenuIndexHistoryList.empty() ? MenuDefine::emptyIndex : m_MenuIndexHistoryList.back();
}

void MenuStateMachine::Update(float deltaTime)
{
    if (m_NowMenu)
        m_NowMenu->Update(deltaTime);
}

void MenuStateMachine::Dispose()
{
    StopActivities();
    m_MenuIndexHistoryList.clear();
    m_NowMenu = nullptr;
    // The map is emptied before the loop, so a second Dispose finds no menu to dispose of again.
    for (const auto& [index, menu] : std::exchange(m_MenuIndexDic, {}))
        menu->Dispose();
}

bool MenuStateMachine::Admit(int index) const
{
    if (!m_MenuIndexDic.contains(index))
        throw std::invalid_argument(fmt::format("存在しないMenu Index {}を開こうとしています", index));
    if (m_NowMenu && m_NowMenu->selfIndex() == index)
    {
        m_Logger.Log("Menu Index {}は既に開いています", index);
        return false;
    }
    if (m_MovingMenuIndex != MenuDefine::emptyIndex)
    {
        m_Logger.Log("{}に遷移中です", m_MovingMenuIndex);
        return false;
    }
    return true;
}

void MenuStateMachine::RecordMoveTo(int index)
{
    // The first menu to open has none before it to remember.
    if (!m_NowMenu)
        return;
    auto& history = m_MenuIndexHistoryList;
    // With 1, 2 in the history and 3 showing, going on to 1 empties the history, while going on to
    // 4 makes it 1, 2, 3.
    if (const auto visited = std::ranges::find(history, index); visited != history.end())
        history.erase(visited, history.end());
    else
        history.push_back(m_NowMenu->selfIndex().value);
    m_Repository.prevIndex = GetPrevIndex();
}

Task<> MenuStateMachine::SwitchTo(int index)
{
    m_MovingMenuIndex = index;
    IMenu* const next = m_MenuIndexDic.at(index);
    // The exception is held back so that the mark is cleared either way. Left set, it would make
    // Admit refuse every later switch.
    const auto failure = co_await FailureOf(m_Hooks.Around([this, next] { return Replace(m_NowMenu, next); }));
    m_MovingMenuIndex = MenuDefine::emptyIndex;
    if (failure)
        std::rethrow_exception(failure);
    m_Changer.SetActiveIndex(index);
}

Task<> MenuStateMachine::Replace(IMenu* before, IMenu* next)
{
    // If Close or Begin throws, this stays null: no menu is current, and Admit will let the old
    // one be opened again.
    m_NowMenu = nullptr;
    m_Logger.Log("Before Menu : {}", before ? std::to_string(before->selfIndex().value) : "");
    m_Logger.Log("After Menu : {}", next->selfIndex().value);
    if (before)
        co_await before->Close();
    co_await next->Begin();
    m_NowMenu = next;
}
}
