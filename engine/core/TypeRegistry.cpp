/*
 * Maps names to factories in two separate tables, one for components and one for settings assets,
 * so that data can create objects by name. A component entry may also hold a reader, which is
 * attached after the entry exists. Registering a name again replaces its entry, while lookups of
 * unknown names return an empty result. The tables have no lock.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {
struct Entry {
    std::type_index type;
    TypeRegistry::ComponentFactory factory;
    TypeRegistry::ComponentReader reader;
};
// The transparent std::less<> lets a string_view be looked up without building a string.
std::map<std::string, Entry, std::less<>>& Entries()
{
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

struct SettingsEntry {
    std::type_index type;
    TypeRegistry::SettingsAssetFactory factory;
};
std::map<std::string, SettingsEntry, std::less<>>& SettingsEntries()
{
    static std::map<std::string, SettingsEntry, std::less<>> entries;
    return entries;
}
}  // namespace

void TypeRegistry::Register(std::string name, std::type_index type, ComponentFactory factory)
{
    // Replaces the whole entry, so registering a name again also drops its reader; RegisterReader
    // must come after this.
    Entries().insert_or_assign(std::move(name), Entry{type, std::move(factory), nullptr});
}

void TypeRegistry::RegisterReader(std::string name, ComponentReader reader)
{
    const auto it = Entries().find(name);
    if (it == Entries().end()) {
        Log::Error("TypeRegistry->RegisterReader: no component type " + name);
        return;
    }
    it->second.reader = std::move(reader);
}

const TypeRegistry::ComponentReader* TypeRegistry::FindReader(std::string_view name)
{
    const auto it = Entries().find(name);
    // Points into the map. Adding other names leaves it valid, but Clear ends it and registering
    // the same name again empties the reader behind it.
    return it != Entries().end() && it->second.reader ? &it->second.reader : nullptr;
}

std::optional<TypeRegistry::MadeComponent> TypeRegistry::CreateComponent(std::string_view name)
{
    const auto it = Entries().find(name);
    if (it == Entries().end()) {
        return std::nullopt;
    }
    // The factory returns only a Component pointer, so the registered type travels beside it.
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

void TypeRegistry::RegisterSettings(std::string name, std::type_index type, SettingsAssetFactory factory)
{
    SettingsEntries().insert_or_assign(std::move(name), SettingsEntry{type, std::move(factory)});
}

std::shared_ptr<SettingsAsset> TypeRegistry::CreateSettingsAsset(std::string_view name)
{
    const auto it = SettingsEntries().find(name);
    return it == SettingsEntries().end() ? nullptr : it->second.factory();
}

std::optional<std::string> TypeRegistry::SettingsAssetName(std::type_index type)
{
    // Searches by value, in name order: a type registered under two names reports the
    // alphabetically first.
    for (const auto& [name, entry] : SettingsEntries()) {
        if (entry.type == type) {
            return name;
        }
    }
    return std::nullopt;
}

void TypeRegistry::Clear()
{
    Entries().clear();
    SettingsEntries().clear();
}
