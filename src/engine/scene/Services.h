#pragma once

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine
{
// A type's name as the source spells it, for error messages.
std::string NameOf(const std::type_info& type);

// Where components made from templates find the services they need, by type. Scopes fill it; what a scene's scope
// provides is forgotten with the scene.
class Services
{
public:
    template <class T>
    void Provide(T& service)
    {
        m_Entries.emplace_back(&typeid(T), const_cast<void*>(static_cast<const void*>(&service)));
    }

    template <class T>
    T& Get() const
    {
        return *static_cast<T*>(Lookup(typeid(T)));
    }

private:
    void* Lookup(const std::type_info& type) const;

    std::vector<std::pair<const std::type_info*, void*>> m_Entries;
};

// A scope's member that provides itself, as its own type and as each of the interfaces, as soon as it is built.
template <class Service, class... Interfaces>
class Provided : public Service
{
public:
    template <class... Args>
    explicit Provided(Services& services, Args&&... args) : Service(std::forward<Args>(args)...)
    {
        services.Provide<Service>(*this);
        (services.Provide<Interfaces>(*this), ...);
    }
};
}
