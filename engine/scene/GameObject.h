/*
 * Holds a scene node's state and answers component queries on it, its descendants or its
 * ancestors. The object owns its components through one list, which also contains the transform,
 * and the lookups scan that list in order. The recursive lookups walk the Transform hierarchy,
 * hopping from a transform back to its object. Their bodies stand below the class, after the
 * Transform header, because they call Transform members.
 */
#pragma once
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

class RectTransform;
class Transform;

// A node of a scene: a transform, a list of components, an active flag, a layer and a tag.
class GameObject final : public Object {
public:
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // An interface element: its transform is a RectTransform and its layer "UI".
    static GameObject& CreateUI(std::string name, Transform* parent = nullptr);
    static GameObject* Find(std::string_view nameOrPath);                          // active objects, all scenes

    ~GameObject() override;

    [[nodiscard]] Transform& GetTransform() const { return *m_transform; }
    [[nodiscard]] RectTransform* GetRectTransform() const;  // null for a plain transform

    // The component's constructor runs before Attach sets its owner, so GetGameObject must not be
    // used there. The returned reference stays good when the list grows, since the list holds
    // pointers to the components.
    template <class T, class... A>
    T& AddComponent(A&&... ctorArgs)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<A>(ctorArgs)...);
        T& ref = *component;
        Attach(std::move(component), std::type_index(typeid(T)));
        return ref;
    }
    Component* AddComponentByName(std::string_view registeredName);

    // Matches by dynamic_cast, so T may be a base class and a derived component is found too. With
    // several matches the first in list order wins; null when there is none.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : m_components) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : m_components) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                out.push_back(typed);
            }
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    void SetActive(bool active);
    // This object's own flag, which can be true while the object is inactive in the hierarchy.
    [[nodiscard]] bool IsActiveSelf() const { return m_activeSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    [[nodiscard]] int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    [[nodiscard]] const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    [[nodiscard]] Scene GetScene() const;
    [[nodiscard]] bool IsPendingDestroy() const { return m_pendingDestroy; }
    [[nodiscard]] const Prefab* GetPrefabOrigin() const { return m_prefabOrigin.get(); }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class engine::detail::World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component, std::type_index type);
    void SetTransform(std::unique_ptr<Transform> transform);

    // Not owning: it points at the transform held in m_components, and is null until SetTransform
    // has run.
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_pendingDestroy = false;
    int m_layer = 0;
    std::string m_tag = "Untagged";
    int m_sceneId = 0;  // meaningful for roots; children belong to their root's scene
    // Set on roots made from a template; Object::Instantiate needs it to copy an existing object.
    std::shared_ptr<const Prefab> m_prefabOrigin;
};

template <class T>
T* Component::GetComponent() const
{
    return m_gameObject->GetComponent<T>();
}

#include "engine/scene/Transform.h"

// Depth first, starting with this object: its own components come before those of its children,
// and a child's whole subtree is searched before the next child. Without includeInactive an
// inactive object ends the search of its branch.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !m_activeInHierarchy) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (int i = 0; i < m_transform->GetChildCount(); ++i) {
        if (T* found = m_transform->GetChild(i)->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

// Same order and same pruning as GetComponentInChildren, but collects the matches; empty when
// there are none. The vector is a snapshot and does not own the components.
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    if (!includeInactive && !m_activeInHierarchy) {
        return out;
    }
    for (T* own : GetComponents<T>()) {
        out.push_back(own);
    }
    for (int i = 0; i < m_transform->GetChildCount(); ++i) {
        for (T* found : m_transform->GetChild(i)->GetGameObject().GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(found);
        }
    }
    return out;
}

// Starts at this object and climbs to the root. An inactive object is skipped rather than ending
// the climb, because an ancestor above it may still be active.
template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (Transform* t = m_transform; t != nullptr; t = t->GetParent()) {
        GameObject& go = t->GetGameObject();
        if (!includeInactive && !go.IsActiveInHierarchy()) {
            continue;
        }
        if (T* found = go.GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// Null has two meanings here: nothing was built, or the new root has no T. In the second case the
// new object still exists in the scene. Children are not searched.
template <class T>
T* Object::Instantiate(const Prefab& prefab, Transform* parent)
{
    GameObject* made = Instantiate(prefab, parent, false);
    return made != nullptr ? made->GetComponent<T>() : nullptr;
}
