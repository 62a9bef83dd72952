#pragma once

#include "foundation/ViewKit.h"
#include "title/confirm/ConfirmRepository.h"

namespace Kettlemoor
{
class ConfirmModalView : public ModalViewBase
{
public:
    explicit ConfirmModalView(Node& node);

    // True for yes.
    Observable<bool>& selectConfirm() { return m_SelectConfirm; }

    void Set(const ConfirmInfo& info) { m_Info.SetText(info.info); }

private:
    Label& m_Info = Part<Label>("m_Info");
    Subject<bool> m_SelectConfirm;
};
}
