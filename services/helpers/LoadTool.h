#pragma once
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <string_view>

class Transform;

// Loads and instantiates object templates with a placement option, and finds or adds components.
// A template is a template path or a scene object; a component argument stands for its object. The
// component type is a type parameter or the name it is registered under.
class LoadTool {
public:
    enum class TransStayOption { Non = 0, Local = 1, World = 2 };

    template <class T>
    static T* GetOrAddComponent(GameObject* object)
    {
        if (object == nullptr) {
            return nullptr;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
        return &object->AddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(Component* component)
    {
        return GetOrAddComponent<T>(ObjectOf(component));
    }
    // None, with an error line, when no component type is registered under the name.
    static Component* GetOrAddComponent(std::string_view typeName, GameObject* object);
    static Component* GetOrAddComponent(std::string_view typeName, Component* component);

    // The first T on the object or below it (inactive ones with includeInactive); else one added to
    // the object itself.
    template <class T>
    static T* GetOrAddComponentInChildren(GameObject* object, bool includeInactive)
    {
        if (object == nullptr) {
            return nullptr;
        }
        if (T* found = object->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
        return &object->AddComponent<T>();
    }
    static Component* GetOrAddComponentInChildren(std::string_view typeName, GameObject* object, bool includeInactive);

    // Non: attached keeping nothing, then local position zero, no rotation and scale one;
    // Local: the local placement is kept; World: the world placement is kept.
    static void SetParent(GameObject* object, Transform* parent, TransStayOption stayOption);

    // A copy attached by SetParent; none for a missing template or an empty path.
    static GameObject* Instantiate(std::string_view path, Transform* parent, TransStayOption stayOption);
    static GameObject* Instantiate(const GameObject* original, Transform* parent, TransStayOption stayOption);
    // The copy's component of the type; a copy without one is destroyed again, so nothing half-made
    // stays in the scene.
    template <class T>
    static T* Instantiate(std::string_view path, Transform* parent, TransStayOption stayOption)
    {
        return ComponentOfCopy<T>(Instantiate(path, parent, stayOption));
    }
    template <class T>
    static T* Instantiate(const GameObject* original, Transform* parent, TransStayOption stayOption)
    {
        return ComponentOfCopy<T>(Instantiate(original, parent, stayOption));
    }
    static Component* Instantiate(std::string_view path, Transform* parent, TransStayOption stayOption, std::string_view typeName);
    static Component* Instantiate(const GameObject* original, Transform* parent, TransStayOption stayOption,
                                  std::string_view typeName);

    // A copy of the template, or a new empty object when it is missing, attached by SetParent; the
    // typed forms then find or add the component on it (or below it).
    static GameObject* InstantiateOrCreate(std::string_view path, Transform* parent, TransStayOption stayOption);
    static GameObject* InstantiateOrCreate(const GameObject* original, Transform* parent, TransStayOption stayOption);
    template <class T, class Template>
    static T* InstantiateOrCreate(const Template& original, Transform* parent, TransStayOption stayOption)
    {
        return GetOrAddComponent<T>(InstantiateOrCreate(original, parent, stayOption));
    }
    template <class T, class Template>
    static T* InstantiateOrCreateInChildren(const Template& original, Transform* parent, TransStayOption stayOption,
                                            bool includeInactive)
    {
        return GetOrAddComponentInChildren<T>(InstantiateOrCreate(original, parent, stayOption), includeInactive);
    }
    template <class Template>
    static Component* InstantiateOrCreate(const Template& original, Transform* parent, TransStayOption stayOption,
                                          std::string_view typeName)
    {
        return GetOrAddComponent(typeName, InstantiateOrCreate(original, parent, stayOption));
    }
    template <class Template>
    static Component* InstantiateOrCreateInChildren(const Template& original, Transform* parent, TransStayOption stayOption,
                                                    std::string_view typeName, bool includeInactive)
    {
        return GetOrAddComponentInChildren(typeName, InstantiateOrCreate(original, parent, stayOption), includeInactive);
    }

    // A copy of the template at the path, as its component T; none, logged, when it is missing.
    template <class T>
    static T* InstantiateOrCreateAssets(std::string_view path)
    {
        T* made = PrefabRegistry::Has(path) ? Instantiate<T>(path, nullptr, TransStayOption::Local) : nullptr;
        if (made == nullptr) {
            Log::Error("path is error or can not find \"" + TypeName<T>() + "\" target");
        }
        return made;
    }

    template <class T>
    static void RemoveComponent(GameObject* object)
    {
        if (T* component = object != nullptr ? object->GetComponent<T>() : nullptr) {
            Object::Destroy(*component);
        }
    }

private:
    static GameObject* ObjectOf(Component* component) { return component != nullptr ? &component->GetGameObject() : nullptr; }
    // The copy's T, or none after destroying a copy that has none.
    template <class T>
    static T* ComponentOfCopy(GameObject* copy)
    {
        T* component = copy != nullptr ? copy->GetComponent<T>() : nullptr;
        DestroyIfMissing(copy, component);
        return component;
    }
    static Component* ComponentOfCopy(GameObject* copy, std::string_view typeName);
    static void DestroyIfMissing(GameObject* copy, const Component* component);
};
