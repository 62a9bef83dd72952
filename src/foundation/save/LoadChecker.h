#pragma once

namespace Kettlemoor
{
class ILoadChecker
{
public:
    virtual ~ILoadChecker() = default;
    virtual bool IsLoadEnd() const = 0;
};

// Whether the game has been loaded. It stands apart from the save manager, which sets it, because the services that
// ask are built before the manager is.
class LoadChecker : public ILoadChecker
{
public:
    bool IsLoadEnd() const override { return m_LoadEnd; }
    void SetLoadEnd() { m_LoadEnd = true; }

private:
    bool m_LoadEnd = false;
};
}
