#pragma once
#include "framework/SceneObjects/TransformUtil.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string_view>
#include <type_traits>

namespace Nuvo::Core {

// Component and template helpers for scene objects. A component passed where an object is
// expected stands for its scene object. Component types are given as a type parameter or by the
// name they are registered under in the TypeRegistry. Templates are scene objects built from a
// registered template, or a template path.
namespace ObjectUtil {

using StayOption = TransformUtil::StayOption;

template<class T>
T* GetOrAddComponent(GameObject& object)
{
    if (T* existing = object.GetComponent<T>()) {
        return existing;
    }
    return &object.AddComponent<T>();
}
template<class T>
T* GetOrAddComponent(Component& object)
{
    return GetOrAddComponent<T>(object.GetGameObject());
}
// The object's component of the type registered under the name; null when it has none.
Component* FindComponent(const GameObject& object, std::string_view typeName);
// The first such component on the object or below it, depth first (inactive objects only with
// includeInactive); null when there is none.
Component* FindComponentInChildren(const GameObject& object, std::string_view typeName, bool includeInactive);
// Null, with an error line, when the name is not a registered component type.
Component* GetOrAddComponent(GameObject& object, std::string_view typeName);
Component* GetOrAddComponent(Component& object, std::string_view typeName);

template<class T>
void RemoveComponent(GameObject& object)
{
    if (T* existing = object.GetComponent<T>()) {
        Object::Destroy(*existing);
    }
}
template<class T>
void RemoveComponent(Component& object)
{
    RemoveComponent<T>(object.GetGameObject());
}
void RemoveComponent(GameObject& object, std::string_view typeName);
void RemoveComponent(Component& object, std::string_view typeName);

// A copy of the template under parent, placed by stayOption; null for a missing template.
GameObject* Instantiate(const GameObject* templateObject, Transform* parent, StayOption stayOption);
GameObject* Instantiate(std::string_view path, Transform* parent, StayOption stayOption);
// Like Instantiate; a missing template gives a new empty object attached to parent instead.
GameObject& InstantiateOrCreate(const GameObject* templateObject, Transform* parent, StayOption stayOption);
GameObject& InstantiateOrCreate(std::string_view path, Transform* parent, StayOption stayOption);

namespace detail {
// The copy's T; a copy without one is destroyed again so nothing half-made stays behind.
template<class T>
T* ComponentOfCopy(GameObject* copy)
{
    if (copy == nullptr) {
        return nullptr;
    }
    T* component = copy->GetComponent<T>();
    if (component == nullptr) {
        Object::Destroy(*copy);
    }
    return component;
}
}  // namespace detail

// A copy of the component's object; returns the copy's T.
template<class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* component, Transform* parent, StayOption stayOption)
{
    if (component == nullptr) {
        return nullptr;
    }
    return detail::ComponentOfCopy<T>(Instantiate(&component->GetGameObject(), parent, stayOption));
}
// The template's T copied; null when the template is missing or has no T.
template<class T>
T* Instantiate(const GameObject* templateObject, Transform* parent, StayOption stayOption)
{
    if (templateObject == nullptr || templateObject->GetComponent<T>() == nullptr) {
        return nullptr;
    }
    return detail::ComponentOfCopy<T>(Instantiate(templateObject, parent, stayOption));
}
template<class T>
T* Instantiate(std::string_view path, Transform* parent, StayOption stayOption)
{
    return detail::ComponentOfCopy<T>(Instantiate(path, parent, stayOption));
}

// A copy of the component's object, or a new empty object with a T when the component is missing.
template<class T>
    requires std::is_base_of_v<Component, T>
T& InstantiateOrCreate(const T* component, Transform* parent, StayOption stayOption)
{
    const GameObject* templateObject = component != nullptr ? &component->GetGameObject() : nullptr;
    return *GetOrAddComponent<T>(InstantiateOrCreate(templateObject, parent, stayOption));
}
template<class T>
T& InstantiateOrCreate(const GameObject* templateObject, Transform* parent, StayOption stayOption)
{
    return *GetOrAddComponent<T>(InstantiateOrCreate(templateObject, parent, stayOption));
}
template<class T>
T& InstantiateOrCreate(std::string_view path, Transform* parent, StayOption stayOption)
{
    return *GetOrAddComponent<T>(InstantiateOrCreate(path, parent, stayOption));
}

}  // namespace ObjectUtil

// The same operations, for calls written on the component's or the object's side.
namespace ComponentExtensions = ObjectUtil;
namespace GameObjectExtensions = ObjectUtil;

}  // namespace Nuvo::Core
