/*
 * Stands between the shop's menu and its two bars. Calls go down through Tell, which forwards them
 * to the header or the bottom bar if that view exists. Events come up through subjects kept here,
 * to which the views are connected on creation. Open with data has to run before the update
 * methods have any effect.
 */
#pragma once

#include "framework/views/Presenter.h"
#include "game/screen/GameHeaderView.h"
#include "game/screen/GameView.h"

namespace Kettlemoor
{
// Owns the bottom bar and the header. What it is told before they exist is dropped: the opening data make up for it.
class GamePresenter : public Pendral::IPresenter, public Owner
{
public:
    explicit GamePresenter(ITemplateLoader& loader);

    // Can be subscribed to before Open, because the subject belongs to the presenter and not to a
    // view.
    Observable<ModalIndex>& changeModalIndex() { return m_ChangeModalIndex; }
    Observable<MenuIndex>& changeMenuIndex() { return m_ChangeMenuIndex; }
    Observable<int>& onAddCoin() { return m_OnAddCoin; }

    Task<> Open(PlayerViewData playerData, StaminaViewData staminaData, TimeZoneViewData timeZoneData, bool isNewRecipe,
                bool isNewCustomer, bool isNewRequestRamen);
    // Fails: the bars cannot open with nothing to show.
    Task<> Open() override;
    Task<> Close() override;
    void Dispose() override;

    // Does not touch the coin label; UpdateCoin has to be called as well.
    void UpdatePlayerData(const PlayerViewData& data) { Tell(m_Header, &GameHeaderView::UpdatePlayerData, data); }
    void UpdateCoin(int coin) { Tell(m_Header, &GameHeaderView::UpdateCoin, coin); }
    void UpdateStamina(const StaminaViewData& data) { Tell(m_Header, &GameHeaderView::UpdateStamina, data); }
    void UpdateTimeZone(const TimeZoneViewData& data) { Tell(m_Header, &GameHeaderView::UpdateTimeZone, data); }
    void GenerateCoin(const CustomerPaymentResultData& data) { Tell(m_Header, &GameHeaderView::GenerateCoin, data); }
    // Called before a save, so that coins still in flight are credited first.
    void SettleCoins() { Tell(m_Header, &GameHeaderView::SettleCoins); }
    void LevelUp() { Tell(m_Header, &GameHeaderView::LevelUp); }
    void FullRecoverStamina() { Tell(m_Header, &GameHeaderView::FullRecoverStamina); }
    void SetNewRecipe(bool isNew) { Tell(m_Bar, &GameView::SetNewRecipe, isNew); }
    void SetNewCustomer(bool isNew) { Tell(m_Bar, &GameView::SetNewCustomer, isNew); }
    void SetNewRequestRamen(bool isNew) { Tell(m_Bar, &GameView::SetNewRequestRamen, isNew); }

private:
    void Follow(ShopBar& bar);

    // The operation is a pointer to a member of the view. UpdateCoin(50), for example, becomes
    // view->UpdateCoin(50) on the header, or nothing at all while there is no header.
    template <class View, class Operation, class... Args>
    static void Tell(const Presenter<View>& presenter, Operation operation, const Args&... args)
    {
        if (View* const view = presenter.view())
            (view->*operation)(args...);
    }

    Presenter<GameView> m_Bar;
    Presenter<GameHeaderView> m_Header;
    // One subject for both bars: the header's share and setting buttons and the bottom bar's four
    // all end up here.
    Subject<ModalIndex> m_ChangeModalIndex;
    Subject<MenuIndex> m_ChangeMenuIndex;
    Subject<int> m_OnAddCoin;
};
}
