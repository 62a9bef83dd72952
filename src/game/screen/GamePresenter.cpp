/*
 * Creates the two bars, fills them and opens them together. Their button and coin events are
 * relayed into the presenter's own subjects as soon as each view is created, so subscribers need
 * not know when that happens.
 */
#include "game/screen/GamePresenter.h"

namespace Kettlemoor
{
GamePresenter::GamePresenter(ITemplateLoader& loader)
    : m_Bar(loader, "GameView", ViewLife::Kept, SceneAnchorIndex::StandardCanvas),
      m_Header(loader, "HeaderView", ViewLife::Kept, SceneAnchorIndex::HeaderArea)
{
    m_Bar.onViewCreated().Subscribe(*this, [this](GameView* bar) { Follow(*bar); });
    m_Header.onViewCreated().Subscribe(*this, [this](GameHeaderView* header) {
        Follow(*header);
        m_OnAddCoin.Relay(*this, header->onAddCoin());
    });
}

Task<> GamePresenter::Open(PlayerViewData playerData, StaminaViewData staminaData, TimeZoneViewData timeZoneData,
                           bool isNewRecipe, bool isNewCustomer, bool isNewRequestRamen)
{
    // Both views must exist before the setters below, which do nothing without a view.
    co_await m_Bar.CreateView();
    co_await m_Header.CreateView();

    SetNewRecipe(isNewRecipe);
    SetNewCustomer(isNewCustomer);
    SetNewRequestRamen(isNewRequestRamen);
    UpdatePlayerData(playerData);
    UpdateCoin(playerData.m_Coin);
    UpdateStamina(staminaData);
    UpdateTimeZone(timeZoneData);

    // By now the bars hold their first data, so they do not open with template contents.
    co_await WhenAll(m_Bar.Open(), m_Header.Open());
}

Task<> GamePresenter::Open()
{
    co_await NextFrame();
    throw std::logic_error("not implemented");
}

Task<> GamePresenter::Close()
{
    co_await WhenAll(m_Bar.Close(), m_Header.Close());
}

void GamePresenter::Dispose()
{
    StopActivities();
    m_Bar.Dispose();
}

void GamePresenter::Follow(ShopBar& bar)
{
    // Called for both bars, so a dialog request reaches the same subject whichever bar it came
    // from.
    m_ChangeModalIndex.Relay(*this, bar.changeModalIndex());
    m_ChangeMenuIndex.Relay(*this, bar.changeMenuIndex());
}
}
