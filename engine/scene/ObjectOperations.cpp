// The scene-side operations of Object: destroy, instantiate and keep across loads.
#include "engine/core/Object.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using engine::detail::World;

// A positive delay becomes an absolute time: 2.5 seconds asked for at time 10 is scheduled for
// 12.5. Zero or a negative delay marks the object at once. An object no longer alive is ignored.
void Object::Destroy(Object& obj, float delaySeconds)
{
    if (!obj.IsAlive()) {
        return;
    }
    if (delaySeconds > 0.f) {
        World::Current().ScheduleDestroy(obj, Time::GetTime() + static_cast<double>(delaySeconds));
        return;
    }
    World::Current().MarkForDestroy(obj);
}

void Object::DestroyImmediate(Object& obj)
{
    if (obj.IsAlive()) {
        World::Current().DestroyImmediate(obj);
    }
}

namespace {
// The builder makes the root without knowing the parent; it is moved there afterwards, while the
// context is still open. A null parent leaves it where the builder put it.
GameObject* BuildFromPrefab(const Prefab& prefab, Transform* parent, bool worldStays)
{
    if (prefab.builder == nullptr) {
        Log::Error("Object->Instantiate: template " + prefab.path + " has no builder");
        return nullptr;
    }
    BuildContext context;
    GameObject& root = prefab.builder(context);
    if (parent != nullptr) {
        root.GetTransform().SetParent(parent, worldStays);
    }
    root.SetName(root.GetName() + "(Clone)");
    return &root;
}
}  // namespace

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent, bool worldStays)
{
    GameObject* root = BuildFromPrefab(prefab, parent, worldStays);
    if (root != nullptr) {
        // The clone holds its own copy of the template, so the caller's Prefab need not outlive
        // it.
        engine::detail::World::SetPrefabOrigin(*root, std::make_shared<Prefab>(prefab));
    }
    return root;
}

// Rebuilds from the template instead of copying the live object. Only the root's placement, name,
// layer and active flag come from the original; later changes to its children or components are
// not carried over.
GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool worldStays)
{
    const Prefab* origin = original.GetPrefabOrigin();
    if (origin == nullptr) {
        Log::Error("Object->Instantiate: " + original.GetName() + " was not built from a template");
        return nullptr;
    }
    const Prefab copy = *origin;
    GameObject* root = nullptr;
    {
        // Encloses the context opened by the inner Instantiate, so components wake after the
        // original's values are in place.
        BuildContext context;
        root = Instantiate(copy, nullptr, false);
        if (root == nullptr) {
            return nullptr;
        }
        Transform& t = root->GetTransform();
        const Transform& source = original.GetTransform();
        t.SetLocalPosition(source.GetLocalPosition());
        t.SetLocalRotation(source.GetLocalRotation());
        t.SetLocalScale(source.GetLocalScale());
        // Replaces the name given by the inner call. Copying "girl(Clone)" gives
        // "girl(Clone)(Clone)".
        root->SetName(original.GetName() + "(Clone)");
        root->SetLayer(original.GetLayer());
        root->SetActive(original.IsActiveSelf());
        if (parent != nullptr) {
            t.SetParent(parent, worldStays);
        }
    }
    return root;
}

void Object::KeepAcrossLoads(GameObject& obj)
{
    World& world = World::Current();
    // Scenes are tracked by root, so passing a child keeps its whole tree.
    GameObject& root = obj.GetTransform().GetRoot().GetGameObject();
    world.MoveRootToScene(root, world.PersistentSceneId());
}
