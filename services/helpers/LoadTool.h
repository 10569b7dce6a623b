#pragma once
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <string_view>

class Transform;

// Loads and instantiates object templates with a placement option, and finds or adds components.
// A template is a template path or a scene object built from one; a component argument stands for
// its object.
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
        return GetOrAddComponent<T>(component != nullptr ? &component->GetGameObject() : nullptr);
    }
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
    // Non: attached keeping nothing, then local position zero, no rotation and scale one;
    // Local: the local placement is kept; World: the world placement is kept.
    static void SetParent(GameObject* object, Transform* parent, TransStayOption stayOption);

    // A copy attached by SetParent; none for a missing template or an empty path.
    static GameObject* Instantiate(std::string_view path, Transform* parent, TransStayOption stayOption);
    static GameObject* Instantiate(const GameObject* original, Transform* parent, TransStayOption stayOption);
    template <class T>
    static T* Instantiate(std::string_view path, Transform* parent, TransStayOption stayOption)
    {
        GameObject* copy = Instantiate(path, parent, stayOption);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    // A copy of the template, or a new empty object when it is missing, attached by SetParent.
    static GameObject* InstantiateOrCreate(std::string_view path, Transform* parent, TransStayOption stayOption);
    template <class T>
    static T* InstantiateOrCreate(std::string_view path, Transform* parent, TransStayOption stayOption)
    {
        return GetOrAddComponent<T>(InstantiateOrCreate(path, parent, stayOption));
    }
    template <class T>
    static T* InstantiateOrCreateInChildren(std::string_view path, Transform* parent, TransStayOption stayOption,
                                            bool includeInactive)
    {
        return GetOrAddComponentInChildren<T>(InstantiateOrCreate(path, parent, stayOption), includeInactive);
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
};
