#pragma once

#include "framework/modals/Dialog.h"
#include "title/share/SnsShareView.h"

namespace Kettlemoor
{
class ISnsShare;
struct ErrorModalRepository;

using SnsSharePresenter = Presenter<SnsShareView>;

// Offers to save a picture of the shop. Its view has left the screen by the time the picture is taken.
class SnsShare : public Dialog<SnsSharePresenter>
{
public:
    SnsShare(DialogContext& context, ISnsShare& snsShare, ErrorModalRepository& errorRepository);

    Task<> Begin() override;

private:
    void Connect(SnsShareView& view) override;
    void OnBack() override { m_Presenter.view()->Answer(false).Forget(); }
    Task<> TakeAnswer(bool isYes);
    Task<> ShareOrReport();

    ISnsShare& m_SnsShare;
    ErrorModalRepository& m_ErrorRepository;
};
}
