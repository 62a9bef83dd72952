/*
 * Shows the notices page and publishes the index of the dialog to change to when it is closed.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "framework/Index.h"

namespace Kettlemoor
{
class InfoModalView : public ViewBase
{
public:
    explicit InfoModalView(Node& node);

    Observable<Pendral::Index>& changeModalIndex() { return m_ChangeModalIndex; }

    Task<> Open() override;

private:
    Subject<Pendral::Index> m_ChangeModalIndex;
};
}
