/*
 * Finds services by type among those that scopes have provided, and makes type names readable for
 * error messages.
 */
#include "engine/scene/Services.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>

namespace Engine
{
std::string NameOf(const std::type_info& type)
{
    // The demangler allocates with malloc, hence free; on failure it returns null.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

void* Services::Lookup(const std::type_info& type) const
{
    // Newest first, so a later service hides an earlier one of the same type.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry)
        if (*entry->first == type)
            return entry->second;
    throw std::logic_error("no scope has provided " + NameOf(type));
}
}
