/*
 * Keeps the handlers in a sigc++ signal, and gives the owner a Subscription for each, through
 * which that handler is disconnected.
 */
#include "engine/reactive/Signal.h"

#include <sigc++/connection.h>
#include <sigc++/signal.h>

namespace Engine
{
namespace
{
class Subscription final : public Activity
{
public:
    explicit Subscription(const sigc::connection& connection) : m_Connection(connection) {}

    bool IsOver() const override { return !m_Connection.connected(); }
    void Stop() override { m_Connection.disconnect(); }

private:
    sigc::connection m_Connection;
};
}

// A struct rather than an alias, so that the header can declare it without including sigc++.
struct Signal::Slots : sigc::signal<void(const void*)>
{
};

Signal::Signal() = default;
Signal::~Signal() = default;

void Signal::Connect(Owner& owner, const std::function<void(const void*)>& handler)
{
    // Made for the first handler; until then, Emit does nothing.
    if (!m_Slots)
        m_Slots = std::make_unique<Slots>();
    owner.Own(std::make_shared<Subscription>(m_Slots->connect(handler)));
}

void Signal::Emit(const void* payload) const
{
    if (m_Slots)
        m_Slots->emit(payload);
}
}
