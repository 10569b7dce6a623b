#pragma once
#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <string_view>

class RectTransform;

// Child lookup by name, copies that keep the template's exact name, transform reset and the
// pointer-over-interface test.
class GameObjectUtility {
public:
    // Depth first over the children in order: a child named `name` is returned before its own
    // subtree is searched. The object itself is not a candidate.
    [[nodiscard]] static GameObject* FindInChildren(const GameObject* object, std::string_view name);
    [[nodiscard]] static GameObject* FindInChilderWithEnd(const GameObject* object, std::string_view nameEnd);
    template <class T>
    [[nodiscard]] static T* FindComponentInChildren(const GameObject* object, std::string_view name)
    {
        GameObject* found = FindInChildren(object, name);
        return found != nullptr ? found->GetComponent<T>() : nullptr;
    }
    // The first T on the object or below it; `includeSelf` changes nothing.
    template <class T>
    [[nodiscard]] static T* GetComponentInChildren(const GameObject* object, bool /*includeSelf*/, bool includeInactive)
    {
        return object != nullptr ? object->GetComponentInChildren<T>(includeInactive) : nullptr;
    }
    template <class T>
    static T* AddSingleComponent(GameObject* object)
    {
        if (object == nullptr) {
            return nullptr;
        }
        T* found = object->GetComponent<T>();
        return found != nullptr ? found : &object->AddComponent<T>();
    }

    // A copy named exactly as the template; with a parent it is attached there and reset, and
    // then placed at the local position and Euler rotation when given.
    static GameObject* InstantiateGameObejct(const Prefab& prefab);
    static GameObject* InstantiateGameObejct(const Prefab& prefab, Transform* parent);
    static GameObject* InstantiateGameObejct(const Prefab& prefab, Transform* parent, Vector3 position, Vector3 rotation);
    static GameObject* InstantiateGameObejct(const GameObject& original);
    static GameObject* InstantiateGameObejct(const GameObject& original, Transform* parent);
    static GameObject* InstantiateGameObejct(const GameObject& original, Transform* parent, Vector3 position,
                                             Vector3 rotation);

    // Local position zero, no rotation, scale one.
    static void ResetTransform(GameObject* object);
    [[nodiscard]] static ::RectTransform* RectTransform(const GameObject* object);
    // Whether an interface ray cast at the screen position hits anything.
    [[nodiscard]] static bool IsPointerOverUIObject(Vector2 screenPosition);
};
