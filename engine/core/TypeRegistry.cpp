#include "engine/core/TypeRegistry.h"

#include "engine/scene/Component.h"

#include <map>

namespace {
struct Entry {
    std::type_index type;
    TypeRegistry::ComponentFactory factory;
};
std::map<std::string, Entry, std::less<>>& Entries()
{
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}
}  // namespace

void TypeRegistry::Register(std::string name, std::type_index type, ComponentFactory factory)
{
    Entries().insert_or_assign(std::move(name), Entry{type, std::move(factory)});
}

std::optional<TypeRegistry::MadeComponent> TypeRegistry::CreateComponent(std::string_view name)
{
    const auto it = Entries().find(name);
    if (it == Entries().end()) {
        return std::nullopt;
    }
    return MadeComponent{it->second.factory(), it->second.type};
}

bool TypeRegistry::HasComponent(std::string_view name) { return Entries().find(name) != Entries().end(); }

std::optional<std::type_index> TypeRegistry::FindComponentType(std::string_view name)
{
    const auto it = Entries().find(name);
    if (it == Entries().end()) {
        return std::nullopt;
    }
    return it->second.type;
}

void TypeRegistry::Clear() { Entries().clear(); }
