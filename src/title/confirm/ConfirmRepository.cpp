/*
 * Builds a question from its pieces, and refuses to hand one out when none is set.
 */
#include "title/confirm/ConfirmRepository.h"

#include <stdexcept>

namespace Kettlemoor
{
void IConfirmRepository::Set(std::string title, std::string info, ConfirmInfo::Callback yesCallback,
                             ConfirmInfo::Callback noCallback)
{
    // Worked out before the callbacks are moved from on the next line, which may leave them empty.
    const ConfirmInfo::Type type = yesCallback && noCallback ? ConfirmInfo::Type::YesNo : ConfirmInfo::Type::Ok;
    Set({std::move(title), std::move(info), type, std::move(yesCallback), std::move(noCallback)});
}

const ConfirmInfo& ConfirmRepository::Get() const
{
    if (!m_ModalInfo)
        throw std::logic_error("モーダルの情報が設定されていません");
    return *m_ModalInfo;
}
}
