#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Kettlemoor
{
// One question. The dialog shows its info and always offers both answers.
struct ConfirmInfo
{
    using Callback = std::function<void()>;

    enum class Type
    {
        Empty,
        Ok,
        YesNo,
    };

    std::string title;
    std::string info;
    Type type = Type::Empty;
    Callback yesCallback;
    Callback noCallback;
};

class IConfirmRepository
{
public:
    virtual ~IConfirmRepository() = default;

    // Either replaces a question that is waiting, and runs none of its actions.
    virtual void Set(ConfirmInfo modalInfo) = 0;
    void Set(std::string title, std::string info, ConfirmInfo::Callback yesCallback = {},
             ConfirmInfo::Callback noCallback = {});
    // It is a mistake to ask when there is none.
    virtual const ConfirmInfo& Get() const = 0;
    virtual void Reset() = 0;
};

// Where a caller leaves its question before it pushes the confirm dialog.
class ConfirmRepository : public IConfirmRepository
{
public:
    using IConfirmRepository::Set;
    void Set(ConfirmInfo modalInfo) override { m_ModalInfo = std::move(modalInfo); }
    const ConfirmInfo& Get() const override;
    void Reset() override { m_ModalInfo.reset(); }

private:
    std::optional<ConfirmInfo> m_ModalInfo;
};
}
