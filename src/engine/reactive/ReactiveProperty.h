#pragma once

#include "engine/reactive/Subject.h"

namespace Engine
{
// The listening end of a value that announces its changes.
template <class T>
class ReadOnlyReactiveProperty : private Observable<T>
{
public:
    const T& Value() const { return m_Value; }

    // The handler gets the current value at once, then each new one.
    template <class Handler>
    void Subscribe(Owner& owner, Handler handler)
    {
        Changes().Subscribe(owner, handler);
        this->Call(handler, T(m_Value));
    }

    // The new values alone, with the current one skipped.
    Observable<T>& Changes() { return *this; }

protected:
    explicit ReadOnlyReactiveProperty(T value) : m_Value(std::move(value)) {}

    void Store(T value)
    {
        m_Value = value;
        this->Emit(value);
    }

private:
    T m_Value;
};

template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T>
{
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T value) : ReadOnlyReactiveProperty<T>(std::move(value)) {}

    // Announces the value only if it differs.
    void Set(T value)
    {
        if (!(value == this->Value()))
            Force(std::move(value));
    }

    // Announces the value even if it is the same.
    void Force(T value) { this->Store(std::move(value)); }
};
}
