#pragma once

#include "engine/reactive/Signal.h"

#include <type_traits>
#include <utility>

namespace Engine
{
// The payload of an event that carries nothing.
struct Unit
{
};

// The listening end of an event stream. A handler takes the value, or nothing if it does not care.
template <class T = Unit>
class Observable
{
public:
    template <class Handler>
    void Subscribe(Owner& owner, Handler handler)
    {
        m_Signal.Connect(owner, [handler = std::move(handler)](const void* payload) mutable {
            Call(handler, *static_cast<const T*>(payload));
        });
    }

protected:
    template <class Handler>
    static void Call(Handler& handler, const T& value)
    {
        if constexpr (std::is_invocable_v<Handler&, const T&>)
            handler(value);
        else
            handler();
    }

    void Emit(const T& value) const { m_Signal.Emit(&value); }

private:
    Signal m_Signal;
};

// An event stream. Publishing runs the handlers then and there, in the order they subscribed, on a copy of the value.
template <class T = Unit>
class Subject : public Observable<T>
{
public:
    void Publish(T value) { this->Emit(value); }
    void Publish()
        requires std::is_same_v<T, Unit>
    {
        this->Emit({});
    }

    // Publishes whatever another stream does, for as long as the owner lives.
    void Relay(Owner& owner, Observable<T>& source)
    {
        source.Subscribe(owner, [this](const T& value) { Publish(value); });
    }
};
}
