/*
 * Assigns a dialog to each button of the bottom bar and keeps taps out while the bar opens.
 */
#include "game/screen/GameView.h"

namespace Kettlemoor
{
GameView::GameView(Node& node) : ShopBar(node)
{
    Opens("m_RecipeButton", ModalIndex::Recipe);
    Opens("m_FacilityButton", ModalIndex::Facility);
    Opens("m_CustomerButton", ModalIndex::StoryList);
    Opens("m_MakeoverButton", ModalIndex::RequestRamen);
}

Task<> GameView::Open()
{
    // Blocks taps until the base class has finished opening.
    m_Fade.blocksTaps = true;
    co_await ViewBase::Open();
    m_Fade.blocksTaps = false;
}
}
