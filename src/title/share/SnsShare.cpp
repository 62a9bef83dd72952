/*
 * Carries the player's yes or no to the saving of the picture and the closing of the dialog. On
 * yes the saving is started but not awaited, so the pop does not wait for it. If the saving fails,
 * the error dialog follows.
 */
#include "title/share/SnsShare.h"

#include "engine/core/Log.h"
#include "foundation/contracts/Title.h"
#include "foundation/data/ScreenIndex.h"
#include "title/share/OrvannethSnsShare.h"

namespace Kettlemoor
{
SnsShare::SnsShare(DialogContext& context, ISnsShare& snsShare, ErrorModalRepository& errorRepository)
    : Dialog(context, ModalIndex::Share, "SnsShareModalView"), m_SnsShare(snsShare), m_ErrorRepository(errorRepository)
{
}

Task<> SnsShare::Begin()
{
    co_await m_Presenter.Open(m_SnsShare.picturePath());
}

void SnsShare::Connect(SnsShareView& view)
{
    view.share().Subscribe(*this, [this](bool isYes) { TakeAnswer(isYes).Forget(); });
}

Task<> SnsShare::TakeAnswer(bool isYes)
{
    // Pop names no dialog, so it has to wait until this one is on top.
    co_await WaitUntilOnTop();
    if (isYes)
        ShareOrReport().Forget();
    m_Changer.Pop();
}

Task<> SnsShare::ShareOrReport()
{
    try
    {
        co_await m_SnsShare.Share();
        co_return;
    }
    catch (const std::runtime_error& failure)
    {
        Engine::Log::Write(fmt::format("the picture could not be saved: {}", failure.what()));
    }
    // C++ forbids co_await inside a catch block, so the wait comes after it; success has already
    // returned. The push holds off until the changer has nothing in reserve.
    co_await WaitUntil([this] { return !m_Changer.HasReserve(); });
    // Written before the push, because the error dialog reads the key when it begins.
    m_ErrorRepository.errorMessageKey = "STR_ERROR_PICTURE";
    m_Changer.Push(ModalIndex::Error);
}
}
