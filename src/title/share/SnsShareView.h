/*
 * Asks the share question in an animated view, where the buttons and the dialog's back key lead to
 * the same Answer.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/BackKeyController.h"

namespace Kettlemoor
{
class SnsShareView : public QuestionView<ViewBase>
{
public:
    explicit SnsShareView(Node& node);

    // The answer, once the view has moved out. True for yes.
    Observable<bool>& share() { return m_Share; }

    void Set(std::string picturePath) { m_Path.SetText(std::move(picturePath)); }
    // The finished task carries no result; the answer itself arrives through share().
    Task<> Answer(bool isYes);
    Task<> Open() override;
    Task<> Close() override;

private:
    // Leaves the node active, and Close is what hides it.
    Task<> ButtonClose();

    IAudioPlayer& m_AudioPlayer = Service<IAudioPlayer>();
    IBackKeyController& m_BackKeyController = Service<IBackKeyController>();
    Label& m_Path = Part<Label>("m_Path");
    Node& m_Mask = Part("m_Mask");
    Subject<bool> m_Share;
};
}
