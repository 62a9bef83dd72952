#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <memory>

namespace Engine
{
// The untyped list of handlers under every event stream. Handlers may subscribe, unsubscribe, publish again or
// destroy the stream while it is emitting.
class Signal
{
public:
    Signal();
    ~Signal();

    void Connect(Owner& owner, const std::function<void(const void*)>& handler);
    void Emit(const void* payload) const;

private:
    struct Slots;
    std::unique_ptr<Slots> m_Slots;
};
}
