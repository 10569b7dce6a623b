/*
 * Creates scene objects, attaches components and finds objects by name, leaving scene-wide work to
 * the current World. Both ways of adding a component end in Attach, which completes the
 * component's bookkeeping before the World hears of it.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"


using engine::detail::World;

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent)
{
    return World::Current().CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

// The transform is put at the front of the list and marked awoken here. It does not pass through
// Attach, so OnComponentAttached is not called for it.
void GameObject::SetTransform(std::unique_ptr<Transform> transform)
{
    transform->m_gameObject = this;
    transform->m_sequence = World::Current().NextSequence();
    transform->m_awoken = true;
    transform->m_enableDelivered = false;
    m_transform = transform.get();
    m_components.insert(m_components.begin(), std::move(transform));
}

// The reference is taken first because the move empties the pointer. Owner, sequence and order
// must be set before OnComponentAttached, which may read them.
void GameObject::Attach(std::unique_ptr<Component> component, std::type_index type)
{
    Component& ref = *component;
    ref.m_gameObject = this;
    ref.m_sequence = World::Current().NextSequence();
    ref.m_executionOrder = ExecutionOrder::Get(type);
    m_components.push_back(std::move(component));
    World::Current().OnComponentAttached(ref);
}

Component* GameObject::AddComponentByName(std::string_view registeredName)
{
    auto made = TypeRegistry::CreateComponent(registeredName);
    if (!made) {
        Log::Error("GameObject->AddComponentByName: unknown component type " + std::string(registeredName));
        return nullptr;
    }
    Component& ref = *made->component;
    Attach(std::move(made->component), made->type);
    return &ref;
}

void GameObject::SetActive(bool active) { World::Current().SetActive(*this, active); }

Scene GameObject::GetScene() const { return Scene{World::Current().SceneOf(*this)}; }

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    // "A/B/C" looks for an object named "A" and asks its transform for "B/C". If that fails, the
    // search goes on to the next object named "A".
    for (GameObject* object : World::Current().AllObjectsInLoadOrder(false)) {
        if (object->GetName() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return object;
        }
        Transform* found = object->GetTransform().Find(nameOrPath.substr(slash + 1));
        if (found != nullptr && found->GetGameObject().IsActiveInHierarchy()) {
            return &found->GetGameObject();
        }
    }
    return nullptr;
}
