#pragma once

#include "engine/core/Log.h"

namespace Kettlemoor
{
// A scope's first member. It logs that the building has begun; the constructor's body says when it is done.
class ConfigureLog
{
public:
    explicit ConfigureLog(std::string_view scope) : m_Scope(scope) { Engine::Log::Debug("{} Configure Start", scope); }

    void End() const { Engine::Log::Debug("{} Configure End", m_Scope); }

private:
    std::string_view m_Scope;
};
}
