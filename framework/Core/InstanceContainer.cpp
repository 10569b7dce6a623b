/*
 * Registers objects under types through two maps: one leads from a type to its object, the other
 * from an instance id to the types that object holds. The public methods drop null and pass the
 * work to BindTypes or UnbindTypes, which update both maps together. An object may hold several
 * types, but a type leads to one object at a time.
 */
#include "framework/Core/InstanceContainer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <map>
#include <set>

namespace Nuvo::Core {

namespace {
struct Bound {
    Handle<Object> instance;
    std::set<std::type_index> types;
};
struct Maps {
    std::map<std::type_index, Handle<Object>> typeInstanceMaps;
    std::map<InstanceId, Bound> instanceTypeMaps;
};
// Built on the first call, so binding also works while other statics are still being initialised.
Maps& State()
{
    static Maps maps;
    return maps;
}

// typeid on the reference gives the runtime type: a Derived passed as Object* is registered as
// Derived, not as Object.
InstanceContainer::TypeList OwnType(const Object& instance) { return {std::cref(typeid(instance))}; }
}  // namespace

void InstanceContainer::BindTypes(Object& instance, const TypeList& types, bool force)
{
    Maps& maps = State();
    Bound& bound = maps.instanceTypeMaps[instance.GetInstanceID()];
    bound.instance = Handle<Object>(&instance);
    for (const std::type_info& info : types) {
        const std::type_index type(info);
        // Binding a type again to the same object changes nothing and logs no warning.
        if (bound.types.count(type) != 0) {
            continue;
        }
        const auto existing = maps.typeInstanceMaps.find(type);
        if (existing != maps.typeInstanceMaps.end()) {
            Object* other = existing->second.Get();
            // If A is alive and holds T, binding T to B warns and leaves T with A; with force, T
            // moves to B and A keeps its other types.
            if (other != nullptr && !force) {
                Log::Warning(Format("InstanceContainer->Bind: can NOT bind type [{0}] to instance [{1}], because "
                                    "type ALREADY bind to other instance [{2}]",
                                    TypeNameOf(info), TypeNameOf(typeid(instance)), TypeNameOf(typeid(*other))));
                continue;
            }
            if (other != nullptr) {
                // This may erase the other object's whole entry; bound stays usable because
                // std::map keeps references to its remaining elements valid.
                UnbindTypes(*other, {std::cref(info)});
            } else {
                maps.typeInstanceMaps.erase(existing);
            }
        }
        maps.typeInstanceMaps[type] = Handle<Object>(&instance);
        bound.types.insert(type);
    }
}

void InstanceContainer::UnbindTypes(Object& instance, const TypeList& types)
{
    Maps& maps = State();
    const auto it = maps.instanceTypeMaps.find(instance.GetInstanceID());
    if (it == maps.instanceTypeMaps.end()) {
        return;
    }
    for (const std::type_info& info : types) {
        const std::type_index type(info);
        // The type map is touched only when this object held the type, so unbinding cannot remove
        // another object's binding.
        if (it->second.types.erase(type) != 0) {
            maps.typeInstanceMaps.erase(type);
        }
    }
    if (it->second.types.empty()) {
        maps.instanceTypeMaps.erase(it);
    }
}

void InstanceContainer::Bind(Object* instance)
{
    if (instance != nullptr) {
        BindTypes(*instance, OwnType(*instance), false);
    }
}

void InstanceContainer::Bind(Object* instance, const TypeList& types)
{
    if (instance != nullptr) {
        BindTypes(*instance, types, false);
    }
}

void InstanceContainer::Rebind(Object* instance)
{
    if (instance != nullptr) {
        BindTypes(*instance, OwnType(*instance), true);
    }
}

void InstanceContainer::Rebind(Object* instance, const TypeList& types)
{
    if (instance != nullptr) {
        BindTypes(*instance, types, true);
    }
}

void InstanceContainer::Unbind(Object* instance)
{
    if (instance != nullptr) {
        UnbindTypes(*instance, OwnType(*instance));
    }
}

void InstanceContainer::Unbind(Object* instance, const TypeList& types)
{
    if (instance != nullptr) {
        UnbindTypes(*instance, types);
    }
}

void InstanceContainer::UnbindAll(Object* instance)
{
    if (instance == nullptr) {
        return;
    }
    Maps& maps = State();
    const auto it = maps.instanceTypeMaps.find(instance->GetInstanceID());
    if (it == maps.instanceTypeMaps.end()) {
        return;
    }
    // The type entries go first, because erasing the instance entry destroys the set being walked.
    for (const std::type_index& type : it->second.types) {
        maps.typeInstanceMaps.erase(type);
    }
    maps.instanceTypeMaps.erase(it);
}

// Matches the exact type: an object bound only as Derived is not found under its base class.
Object* InstanceContainer::Get(const std::type_info& type)
{
    const auto& map = State().typeInstanceMaps;
    const auto it = map.find(std::type_index(type));
    return it == map.end() ? nullptr : it->second.Get();
}

void InstanceContainer::Clear() { State() = Maps{}; }

}  // namespace Nuvo::Core
