/*
 * Finds, adds and removes components by registered type name, and copies templates under a parent.
 * TypeRegistry turns a name into a type, which is compared with the runtime type of the
 * components; adding and removing both start from that lookup. Copies come from
 * Object::Instantiate and then pass through Place, which finishes the Reset option. The OrCreate
 * variants fall back to an empty object, so they can return a reference.
 */
#include "framework/SceneObjects/ObjectUtil.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Nuvo::Core::ObjectUtil {

namespace {
// Only the exact runtime type counts: a component of a class derived from the requested one is
// passed over. With several matches, the first in Components() order wins.
Component* FindExact(const GameObject& object, std::type_index type)
{
    for (const auto& component : object.Components()) {
        if (std::type_index(typeid(*component)) == type) {
            return component.get();
        }
    }
    return nullptr;
}

Component* FindExactInChildren(const GameObject& object, std::type_index type, bool includeInactive)
{
    // Returning here skips the whole subtree, and the starting object is tested too.
    if (!includeInactive && !object.IsActiveInHierarchy()) {
        return nullptr;
    }
    if (Component* own = FindExact(object, type)) {
        return own;
    }
    const Transform& transform = object.GetTransform();
    // A match deep under child 0 is returned before child 1 is looked at.
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        if (Component* found = FindExactInChildren(transform.GetChild(i)->GetGameObject(), type, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* Place(GameObject* copy, StayOption stayOption)
{
    if (copy != nullptr && stayOption == StayOption::Reset) {
        TransformUtil::Reset(copy->GetTransform());
    }
    return copy;
}

GameObject& CreateEmpty(Transform* parent, StayOption stayOption)
{
    GameObject& created = GameObject::Create();
    TransformUtil::SetParent(created.GetTransform(), parent, stayOption);
    return created;
}
}  // namespace

Component* FindComponent(const GameObject& object, std::string_view typeName)
{
    const auto type = TypeRegistry::FindComponentType(typeName);
    return type ? FindExact(object, *type) : nullptr;
}

Component* FindComponentInChildren(const GameObject& object, std::string_view typeName, bool includeInactive)
{
    const auto type = TypeRegistry::FindComponentType(typeName);
    return type ? FindExactInChildren(object, *type, includeInactive) : nullptr;
}

Component* GetOrAddComponent(GameObject& object, std::string_view typeName)
{
    if (Component* existing = FindComponent(object, typeName)) {
        return existing;
    }
    // The lookup above gives null both for an unregistered name and for an absent component; only
    // the unregistered name is an error.
    if (!TypeRegistry::HasComponent(typeName)) {
        Log::Error(Format("GameObjectUtil->GetOrAddComponent: component [{0}] can NOT be added.", typeName));
        return nullptr;
    }
    return object.AddComponentByName(typeName);
}

Component* GetOrAddComponent(Component& object, std::string_view typeName)
{
    return GetOrAddComponent(object.GetGameObject(), typeName);
}

void RemoveComponent(GameObject& object, std::string_view typeName)
{
    // Takes away one matching component per call; an unregistered or absent type changes nothing.
    if (Component* existing = FindComponent(object, typeName)) {
        Object::Destroy(*existing);
    }
}

void RemoveComponent(Component& object, std::string_view typeName) { RemoveComponent(object.GetGameObject(), typeName); }

GameObject* Instantiate(const GameObject* templateObject, Transform* parent, StayOption stayOption)
{
    if (templateObject == nullptr) {
        return nullptr;
    }
    // Only World passes true. Local and Reset both pass false, and Place then clears the local
    // transform for Reset.
    return Place(Object::Instantiate(*templateObject, parent, stayOption == StayOption::World), stayOption);
}

GameObject* Instantiate(std::string_view path, Transform* parent, StayOption stayOption)
{
    // Holding the shared pointer keeps the prefab alive while it is copied.
    const std::shared_ptr<const Prefab> prefab = PrefabRegistry::Find(path);
    if (!prefab) {
        return nullptr;
    }
    return Place(Object::Instantiate(*prefab, parent, stayOption == StayOption::World), stayOption);
}

GameObject& InstantiateOrCreate(const GameObject* templateObject, Transform* parent, StayOption stayOption)
{
    GameObject* copy = Instantiate(templateObject, parent, stayOption);
    return copy != nullptr ? *copy : CreateEmpty(parent, stayOption);
}

GameObject& InstantiateOrCreate(std::string_view path, Transform* parent, StayOption stayOption)
{
    GameObject* copy = Instantiate(path, parent, stayOption);
    return copy != nullptr ? *copy : CreateEmpty(parent, stayOption);
}

}  // namespace Nuvo::Core::ObjectUtil
