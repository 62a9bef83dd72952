/*
 * Plays the recipe page for both its interfaces: it is opened and closed as a modal, and listeners
 * of the recipe side hear of the closing.
 */
#pragma once

#include "foundation/contracts/Kitchen.h"
#include "framework/modals/IModal.h"

namespace Kettlemoor
{
// A page that shows nothing, and takes a frame to open or close.
class MockRecipeDetail : public IRecipeDetail, public Pendral::IModal, public Owner
{
public:
    Observable<>& onOpen() override { return m_OnOpen; }
    Observable<>& onClose() override { return m_OnClose; }

    Pendral::Index selfIndex() const override { return ModalIndex::RecipeDetail; }
    // Does not publish onOpen, even once the page is open.
    Task<> Begin() override { co_await NextFrame(); }
    void Tick(float) override {}
    void Dispose() override { StopActivities(); }

    Task<> Close() override
    {
        co_await NextFrame();
        // Comes after the wait, so listeners hear of the closing a frame after it was asked for.
        m_OnClose.Publish();
    }

private:
    Subject<> m_OnOpen;
    Subject<> m_OnClose;
};
}
