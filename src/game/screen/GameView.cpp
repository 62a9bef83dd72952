#include "game/screen/GameView.h"

namespace Kettlemoor
{
GameView::GameView(Node& node) : ViewBase(node)
{
    const auto opens = [this](std::string_view button, ModalIndex index) {
        Part<ButtonBase>(button).onClickObserve().Subscribe(*this,
                                                            [this, index] { m_ChangeModalIndex.Publish(index); });
    };
    opens("m_RecipeButton", ModalIndex::Recipe);
    opens("m_FacilityButton", ModalIndex::Facility);
    opens("m_CustomerButton", ModalIndex::StoryList);
    opens("m_MakeoverButton", ModalIndex::RequestRamen);
}

Task<> GameView::Open()
{
    m_Fade.blocksTaps = true;
    co_await ViewBase::Open();
    m_Fade.blocksTaps = false;
}
}
