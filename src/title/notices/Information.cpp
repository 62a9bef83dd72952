/*
 * Passes the index published by the view to the modal changer, so closing is a change of index
 * rather than a pop.
 */
#include "title/notices/Information.h"

#include "foundation/data/ScreenIndex.h"

namespace Kettlemoor
{
Information::Information(DialogContext& context) : Dialog(context, ModalIndex::Info, "InfoModalView") {}

void Information::Connect(InfoModalView& view)
{
    view.changeModalIndex().Subscribe(*this, [this](Pendral::Index index) { m_Changer.Change(index); });
}
}
