/*
 * Implements the name-based and non-template half of the loader. Instantiate copies a template and
 * passes the copy through SetParent; the forms taking a type name then go through ComponentOfCopy,
 * which keeps the copy only if the component is found. InstantiateOrCreate builds on Instantiate
 * and falls back to an empty object. Null objects pass through most steps as null, so the callers
 * need few checks of their own.
 */
#include "services/helpers/LoadTool.h"

#include "engine/core/Format.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "framework/SceneObjects/ObjectUtil.h"
#include "services/helpers/GameObjectUtility.h"

namespace {

// Adds the component registered under the name; none, logged, when no type is registered so.
Component* AddByName(std::string_view typeName, GameObject& object)
{
    // An unregistered name and a failed add both end as null and share the error line below.
    Component* added = TypeRegistry::HasComponent(typeName) ? object.AddComponentByName(typeName) : nullptr;
    if (added == nullptr) {
        Log::Error(Format("VantelLoad->GetOrAddComponent: component [{0}] can NOT be added.", typeName));
    }
    return added;
}

}  // namespace

Component* LoadTool::GetOrAddComponent(std::string_view typeName, GameObject* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    Component* found = Nuvo::Core::ObjectUtil::FindComponent(*object, typeName);
    return found != nullptr ? found : AddByName(typeName, *object);
}

Component* LoadTool::GetOrAddComponent(std::string_view typeName, Component* component)
{
    // ObjectOf turns a null component into a null object, which the overload above answers with
    // null.
    return GetOrAddComponent(typeName, ObjectOf(component));
}

Component* LoadTool::GetOrAddComponentInChildren(std::string_view typeName, GameObject* object, bool includeInactive)
{
    if (object == nullptr) {
        return nullptr;
    }
    Component* found = Nuvo::Core::ObjectUtil::FindComponentInChildren(*object, typeName, includeInactive);
    // The search covers the children, but a missing component is added to the object itself.
    return found != nullptr ? found : AddByName(typeName, *object);
}

void LoadTool::SetParent(GameObject* object, Transform* parent, TransStayOption stayOption)
{
    // Lets Instantiate pass on a null copy without checking it first.
    if (object == nullptr) {
        return;
    }
    // Non and Local both attach without keeping the world placement; Non differs only in the reset
    // that follows.
    object->GetTransform().SetParent(parent, stayOption == TransStayOption::World);
    if (stayOption == TransStayOption::Non) {
        GameObjectUtility::ResetTransform(object);
    }
}

GameObject* LoadTool::Instantiate(std::string_view path, Transform* parent, TransStayOption stayOption)
{
    if (path.empty()) {
        return nullptr;
    }
    const auto prefab = PrefabRegistry::Find(path);
    GameObject* copy = prefab ? Object::Instantiate(*prefab) : nullptr;
    SetParent(copy, parent, stayOption);
    return copy;
}

GameObject* LoadTool::Instantiate(const GameObject* original, Transform* parent, TransStayOption stayOption)
{
    GameObject* copy = original != nullptr ? Object::Instantiate(*original) : nullptr;
    SetParent(copy, parent, stayOption);
    return copy;
}

Component* LoadTool::Instantiate(std::string_view path, Transform* parent, TransStayOption stayOption, std::string_view typeName)
{
    return ComponentOfCopy(Instantiate(path, parent, stayOption), typeName);
}

Component* LoadTool::Instantiate(const GameObject* original, Transform* parent, TransStayOption stayOption,
                                 std::string_view typeName)
{
    return ComponentOfCopy(Instantiate(original, parent, stayOption), typeName);
}

GameObject* LoadTool::InstantiateOrCreate(std::string_view path, Transform* parent, TransStayOption stayOption)
{
    GameObject* copy = !path.empty() && PrefabRegistry::Has(path) ? Instantiate(path, parent, stayOption) : nullptr;
    // A null original gives the other overload nothing to copy, so it goes straight to creating an
    // empty object.
    return copy != nullptr ? copy : InstantiateOrCreate(static_cast<const GameObject*>(nullptr), parent, stayOption);
}

GameObject* LoadTool::InstantiateOrCreate(const GameObject* original, Transform* parent, TransStayOption stayOption)
{
    GameObject* copy = Instantiate(original, parent, stayOption);
    if (copy == nullptr) {
        copy = &GameObject::Create();
        // The failed Instantiate had no object to attach, so the new one is placed here by the
        // same option.
        SetParent(copy, parent, stayOption);
    }
    return copy;
}

Component* LoadTool::ComponentOfCopy(GameObject* copy, std::string_view typeName)
{
    // When the component is missing the copy is destroyed and null is returned, so the caller gets
    // no pointer into a destroyed copy.
    Component* component = copy != nullptr ? Nuvo::Core::ObjectUtil::FindComponent(*copy, typeName) : nullptr;
    DestroyIfMissing(copy, component);
    return component;
}

void LoadTool::DestroyIfMissing(GameObject* copy, const Component* component)
{
    // Both checks are needed: a null copy also comes with a null component, and there is nothing
    // to destroy then.
    if (copy != nullptr && component == nullptr) {
        Object::Destroy(*copy);
    }
}
