/*
 * Fetches the services through the runtime, whose full definition is needed here.
 */
#include "engine/scene/Component.h"

#include "engine/Runtime.h"

namespace Engine
{
const Services& Component::GetServices() const
{
    return GetRuntime().services;
}
}
