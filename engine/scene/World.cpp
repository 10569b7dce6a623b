/*
 * Owns the game objects and drives their components through waking, starting, updating and
 * destruction, along with timers. Attached components enter one list sorted by execution order;
 * outside a batch they wake at once if their object is active, inside one they wait for EndBatch.
 * Flags on each component record which hooks were delivered, so enable and disable calls stay
 * paired. Destroy requests are queued for RunDestroyStep, while DestroyImmediate acts in the call.
 * Since hooks may create or destroy objects, component passes snapshot handles and resolve them
 * again before use.
 */
#include "engine/scene/World.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace engine::detail {

namespace {
World* g_current = nullptr;

// The order m_components is kept in; insertion by upper_bound relies on the list already following
// it.
bool ComesBefore(const Component* a, const Component* b)
{
    if (a->GetExecutionOrder() != b->GetExecutionOrder()) {
        return a->GetExecutionOrder() < b->GetExecutionOrder();
    }
    return a->GetSequence() < b->GetSequence();
}

// Pre-order position of an object: its root's id, then the sibling index at each level.
std::vector<std::int64_t> HierarchyKey(const Transform& transform)
{
    // Root id 40, child 2, its child 0 gives {40, 2, 0}. Compared element by element, a parent's
    // shorter key sorts before its descendants', and those sort before the next sibling at {40,
    // 3}.
    std::vector<std::int64_t> key;
    const Transform* t = &transform;
    while (t->GetParent() != nullptr) {
        key.push_back(t->GetSiblingIndex());
        t = t->GetParent();
    }
    key.push_back(t->GetGameObject().GetInstanceID());
    std::reverse(key.begin(), key.end());
    return key;
}

void PreOrder(Transform& root, const std::function<void(GameObject&)>& fn)
{
    fn(root.GetGameObject());
    // Copied so that the walk survives changes to the list. The copy holds raw pointers, so fn
    // must not free objects in the subtree.
    const auto children = root.Children();
    for (Transform* child : children) {
        PreOrder(*child, fn);
    }
}
}  // namespace

World::World()
{
    assert(g_current == nullptr && "one world at a time");
    g_current = this;
    m_activeScene = CreateScene("Untitled");
}

World::~World()
{
    DropAll();
    g_current = nullptr;
}

World& World::Current()
{
    // Callers need a running World; code that may outlive it asks HasCurrent first.
    assert(g_current != nullptr && "no engine is running");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// Writes the links directly instead of calling SetParent, so the local values stay as given. No
// MarkDirty is needed because a new transform starts dirty.
GameObject& World::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform)
{
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& object = *owned;
    object.SetTransform(std::move(transform));
    m_objects.emplace(object.GetInstanceID(), std::move(owned));
    if (parent != nullptr) {
        object.m_transform->m_parent = parent;
        parent->m_children.push_back(object.m_transform);
        object.m_activeInHierarchy = parent->GetGameObject().IsActiveInHierarchy();
    } else {
        // A scene under construction takes new roots ahead of the active one; 0 means none is
        // being built.
        const int sceneId = m_buildingScene != 0 ? m_buildingScene : m_activeScene;
        object.m_sceneId = sceneId;
        if (SceneData* scene = FindScene(sceneId)) {
            scene->roots.push_back(&object);
        }
    }
    return object;
}

void World::OnComponentAttached(Component& component)
{
    const auto at = std::upper_bound(m_components.begin(), m_components.end(), &component, ComesBefore);
    m_components.insert(at, &component);
    if (InBatch()) {
        m_batchPending.emplace_back(&component);
        return;
    }
    // A component on an inactive object stays asleep; CollectActivation picks it up when the
    // object becomes active.
    if (component.GetGameObject().IsActiveInHierarchy()) {
        AwakeAndEnable({&component});
    }
}

// Wakes components by execution order, then hierarchy position, then sequence. Each gets its
// OnEnable straight after its Awake, before the next component's Awake. The sort keys are computed
// up front, so hooks that move or destroy objects cannot upset the order; the pointers passed in
// must still be alive at that time.
void World::AwakeAndEnable(std::vector<Component*> components)
{
    struct Keyed {
        Handle<Component> handle;
        int order;
        std::vector<std::int64_t> hierarchy;
        std::uint64_t sequence;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(components.size());
    for (Component* c : components) {
        keyed.push_back({Handle<Component>(c), c->GetExecutionOrder(), HierarchyKey(c->GetTransform()), c->GetSequence()});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.hierarchy != b.hierarchy) {
            return a.hierarchy < b.hierarchy;
        }
        return a.sequence < b.sequence;
    });
    for (const Keyed& k : keyed) {
        Component* c = k.handle.Get();
        if (c == nullptr || c->m_destroyed || !c->GetGameObject().IsActiveInHierarchy()) {
            continue;
        }
        // Awake runs even on a disabled component; OnEnable below also needs m_enabled. The flag
        // is set before the call so that a nested activation does not run Awake twice.
        if (!c->m_awoken) {
            c->m_awoken = true;
            CallHook(*c, "Awake", [c] { c->Awake(); });
        }
        // The handle is tested first because Awake may have freed the component.
        if (k.handle && c->m_enabled && !c->m_enableDelivered && c->GetGameObject().IsActiveInHierarchy()) {
            c->m_enableDelivered = true;
            CallHook(*c, "OnEnable", [c] { c->OnEnable(); });
        }
    }
}

void World::CollectActivation(Transform& root, std::vector<Component*>& out)
{
    // Components waiting in a batch belong to EndBatch; waking them here would run their Awake
    // before the batch is complete.
    std::unordered_set<const Component*> pending;
    for (const auto& h : m_batchPending) {
        pending.insert(h.Get());
    }
    PreOrder(root, [&](GameObject& object) {
        if (!object.IsActiveInHierarchy()) {
            return;
        }
        for (const auto& c : object.m_components) {
            if (c.get() == object.m_transform || c->m_destroyed || pending.count(c.get()) != 0) {
                continue;
            }
            // Catches a first waking as well as a return from inactivity, when DeliverDisable has
            // cleared m_enableDelivered.
            if (!c->m_awoken || (c->m_enabled && !c->m_enableDelivered)) {
                out.push_back(c.get());
            }
        }
    });
}

// Routines stop on each component of the subtree, enabled or not, before the first OnDisable runs.
// Invoke timers are left in place; StopHostedWork is what cancels those.
void World::DeliverDisable(Transform& root)
{
    std::vector<Handle<Component>> toDisable;
    PreOrder(root, [&](GameObject& object) {
        for (const auto& c : object.m_components) {
            RoutineScheduler::Current().StopHost(*c);
            if (c->m_enableDelivered) {
                toDisable.emplace_back(c.get());
            }
        }
    });
    for (const auto& h : toDisable) {
        Component* c = h.Get();
        // Checked again because an earlier OnDisable may already have disabled or destroyed this
        // one.
        if (c != nullptr && c->m_enableDelivered) {
            c->m_enableDelivered = false;
            CallHook(*c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
}

// Rewrites the flags of the whole subtree before the caller runs hooks, so a hook does not see
// half-updated activity. A child whose own flag is on is still inactive under an inactive parent.
void World::RefreshActiveInHierarchy(Transform& root, bool parentActive)
{
    GameObject& object = root.GetGameObject();
    object.m_activeInHierarchy = parentActive && object.m_activeSelf;
    for (Transform* child : root.m_children) {
        RefreshActiveInHierarchy(*child, object.m_activeInHierarchy);
    }
}

void World::SetActive(GameObject& object, bool active)
{
    if (object.m_activeSelf == active) {
        return;
    }
    object.m_activeSelf = active;
    ApplyHierarchyActivity(object);
}

void World::ApplyHierarchyActivity(GameObject& object)
{
    Transform* parent = object.m_transform->GetParent();
    const bool parentActive = parent == nullptr || parent->GetGameObject().IsActiveInHierarchy();
    const bool nowActive = parentActive && object.m_activeSelf;
    // The effective state did not change, so the descendants' states stand as well.
    if (nowActive == object.m_activeInHierarchy) {
        return;
    }
    RefreshActiveInHierarchy(*object.m_transform, parentActive);
    if (nowActive) {
        std::vector<Component*> waking;
        CollectActivation(*object.m_transform, waking);
        AwakeAndEnable(std::move(waking));
    } else {
        DeliverDisable(*object.m_transform);
    }
}

// Expects the transform's new links to be in place. A move between two parents touches no root
// list. An object that becomes a root joins the scene being built or the active one, which need
// not be the scene of its old root.
void World::OnParentChanged(GameObject& object, Transform* oldParent)
{
    Transform* parent = object.m_transform->GetParent();
    if (oldParent == nullptr && parent != nullptr) {
        RemoveRoot(object);
    } else if (oldParent != nullptr && parent == nullptr) {
        const int sceneId = m_buildingScene != 0 ? m_buildingScene : m_activeScene;
        object.m_sceneId = sceneId;
        if (SceneData* scene = FindScene(sceneId)) {
            scene->roots.push_back(&object);
        }
    }
    ApplyHierarchyActivity(object);
}

void World::SetComponentEnabled(Component& component, bool enabled)
{
    if (component.m_enabled == enabled) {
        return;
    }
    component.m_enabled = enabled;
    // The new value is only stored; AwakeAndEnable reads m_enabled on activation.
    if (!component.GetGameObject().IsActiveInHierarchy() || !component.m_awoken) {
        return;
    }
    if (enabled && !component.m_enableDelivered && !component.m_destroyed) {
        component.m_enableDelivered = true;
        CallHook(component, "OnEnable", [&component] { component.OnEnable(); });
    } else if (!enabled && component.m_enableDelivered) {
        component.m_enableDelivered = false;
        CallHook(component, "OnDisable", [&component] { component.OnDisable(); });
    }
}

// Flags the target now and leaves the freeing to RunDestroyStep. The flags alone make RunStart and
// RunUpdate skip the components; OnDisable and OnDestroy are still to come.
void World::MarkForDestroy(Object& target)
{
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        if (object->m_pendingDestroy) {
            return;
        }
        PreOrder(*object->m_transform, [](GameObject& o) {
            o.m_pendingDestroy = true;
            for (const auto& c : o.m_components) {
                c->m_destroyed = true;
            }
        });
        // Queuing the top object is enough, since DestroyNow takes its subtree along.
        m_destroyQueue.emplace_back(object);
        return;
    }
    auto* component = dynamic_cast<Component*>(&target);
    if (component == nullptr || component->m_destroyed) {
        return;
    }
    if (dynamic_cast<Transform*>(component) != nullptr) {
        Log::Error("Object->Destroy: a Transform cannot be destroyed; destroy its GameObject (" +
                   component->GetGameObject().GetName() + ")");
        return;
    }
    component->m_destroyed = true;
    m_destroyQueue.emplace_back(component);
}

// Takes its sequence from the same counter as AddInvoke, so RunTimers can order destroys and
// invokes that fall due together. On expiry the target is only marked; RunDestroyStep frees it.
void World::ScheduleDestroy(Object& target, double due)
{
    m_delayedDestroys.push_back({Handle<Object>(&target), due, NextSequence()});
}

// Runs the hooks and frees the target within the call, so the reference must not be used
// afterwards. A Transform is refused and stays.
void World::DestroyImmediate(Object& target)
{
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        PreOrder(*object->m_transform, [](GameObject& o) { o.m_pendingDestroy = true; });
        DestroyNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            MarkForDestroy(*component);  // logs the refusal
            return;
        }
        DestroyComponentNow(*component);
    }
}

void World::RunDestroyStep()
{
    // Hooks may queue more destroys, so the step repeats until the queue stays empty. Taking the
    // batch out first lets them add to m_destroyQueue without disturbing the loop.
    while (!m_destroyQueue.empty()) {
        auto batch = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (const auto& h : batch) {
            Object* target = h.Get();
            // Already freed, for example along with a parent earlier in the batch.
            if (target == nullptr) {
                continue;
            }
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyNow(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyComponentNow(*component);
            }
        }
    }
}

void World::StopHostedWork(Component& component)
{
    RoutineScheduler::Current().StopHost(component);
    CancelInvokes(component, {}, true);
}

// Works in passes over the subtree: OnDisable, then OnDestroy, then stopping routines and timers,
// then unlinking and freeing. An OnDestroy hook thus runs after the subtree's OnDisable hooks and
// before this call unlinks anything.
void World::DestroyNow(GameObject& object)
{
    std::vector<Handle<GameObject>> subtree;
    PreOrder(*object.m_transform, [&](GameObject& o) {
        o.m_pendingDestroy = true;
        subtree.emplace_back(&o);
    });
    // Reads the component lists anew in each pass, so a component that a hook adds to one of these
    // objects is covered by the passes that follow.
    auto forEachComponent = [&](const std::function<void(Component&)>& fn) {
        for (const auto& h : subtree) {
            if (GameObject* o = h.Get()) {
                std::vector<Handle<Component>> components;
                for (const auto& c : o->m_components) {
                    components.emplace_back(c.get());
                }
                for (const auto& ch : components) {
                    if (Component* c = ch.Get()) {
                        fn(*c);
                    }
                }
            }
        }
    };
    forEachComponent([](Component& c) {
        c.m_destroyed = true;
        if (c.m_enableDelivered) {
            c.m_enableDelivered = false;
            CallHook(c, "OnDisable", [&c] { c.OnDisable(); });
        }
    });
    forEachComponent([](Component& c) {
        // A component that never woke gets no OnDestroy. Clearing the flag first keeps a nested
        // destroy from calling the hook twice.
        if (c.m_awoken) {
            c.m_awoken = false;
            CallHook(c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
    });
    if (!object.IsAlive()) {
        return;  // destroyed from inside its own OnDestroy
    }
    // Done after the hooks, so routines and timers they start are stopped too.
    forEachComponent([this](Component& c) { StopHostedWork(c); });
    // Detach the subtree from the living hierarchy, then free it.
    if (Transform* parent = object.m_transform->GetParent()) {
        auto& siblings = parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object.m_transform), siblings.end());
        object.m_transform->m_parent = nullptr;
    } else {
        RemoveRoot(object);
    }
    // m_components holds raw pointers, so the subtree's entries must go before the objects are
    // freed; the set lets one sweep remove them.
    std::unordered_set<const Component*> removed;
    for (const auto& h : subtree) {
        if (GameObject* o = h.Get()) {
            for (const auto& c : o->m_components) {
                removed.insert(c.get());
            }
        }
    }
    m_components.erase(std::remove_if(m_components.begin(), m_components.end(),
                                      [&](Component* c) { return removed.count(c) != 0; }),
                       m_components.end());
    for (const auto& h : subtree) {
        if (GameObject* o = h.Get()) {
            FreeObject(*o);
        }
    }
}

// The map owns the object, so erasing its entry frees it. Marking the components and the object
// dead has to come first.
void World::FreeObject(GameObject& object)
{
    for (const auto& c : object.m_components) {
        c->MarkDead();
    }
    object.MarkDead();
    m_objects.erase(object.GetInstanceID());
}

// Same order of hooks as DestroyNow, for a single component. The handle tells whether a hook has
// already freed it, in which case the reference may not be touched again.
void World::DestroyComponentNow(Component& component)
{
    component.m_destroyed = true;
    Handle<Component> alive(&component);
    if (component.m_enableDelivered) {
        component.m_enableDelivered = false;
        CallHook(component, "OnDisable", [&component] { component.OnDisable(); });
    }
    if (alive && component.m_awoken) {
        component.m_awoken = false;
        CallHook(component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
    if (!alive) {
        return;
    }
    StopHostedWork(component);
    m_components.erase(std::remove(m_components.begin(), m_components.end(), &component), m_components.end());
    component.MarkDead();
    // Erasing the entry from the owner's list is what frees the component, so it comes last.
    auto& owned = component.GetGameObject().m_components;
    owned.erase(std::remove_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; }),
                owned.end());
}

// Finds the list through m_sceneId, so it must run before that field is changed.
void World::RemoveRoot(GameObject& object)
{
    if (SceneData* scene = FindScene(object.m_sceneId)) {
        auto& roots = scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
}

// Unlike DropAll, this gives components their OnDisable and OnDestroy hooks.
void World::DestroyAll()
{
    for (const auto& scene : m_scenes) {
        // DestroyNow removes the root from scene->roots, hence the copy.
        const auto roots = scene->roots;
        for (GameObject* root : roots) {
            Handle<GameObject> h(root);
            if (h) {
                DestroyNow(*root);
            }
        }
    }
    // Carries out the destroys that hooks queued meanwhile.
    RunDestroyStep();
}

// Frees the objects without calling component hooks. They are marked dead before the first is
// freed, and the raw pointers in m_components go before the objects they point to. The scene
// entries stay, with empty root lists.
void World::DropAll()
{
    for (auto& [id, object] : m_objects) {
        for (const auto& c : object->m_components) {
            c->MarkDead();
        }
        object->MarkDead();
    }
    m_components.clear();
    m_objects.clear();
    for (auto& scene : m_scenes) {
        scene->roots.clear();
    }
    m_destroyQueue.clear();
    m_delayedDestroys.clear();
    m_invokes.clear();
    m_sceneOps.clear();
    m_batchPending.clear();
}

void World::BeginBatch() { ++m_batchDepth; }

// The outermost EndBatch does the waking: at depth 2 the first call leaves 1 and returns.
// Components on inactive objects are dropped from the pending list, and CollectActivation finds
// them later because they have not woken.
void World::EndBatch()
{
    assert(m_batchDepth > 0);
    if (--m_batchDepth > 0) {
        return;
    }
    // Emptied before the hooks run, since they may attach components or open a batch of their own.
    auto pending = std::move(m_batchPending);
    m_batchPending.clear();
    std::vector<Component*> waking;
    for (const auto& h : pending) {
        Component* c = h.Get();
        if (c != nullptr && c->GetGameObject().IsActiveInHierarchy()) {
            waking.push_back(c);
        }
    }
    AwakeAndEnable(std::move(waking));
}

// Gives Start once to components that have woken and been enabled. One attached by a Start hook
// during the pass is not in the snapshot and waits for the next call.
void World::RunStart()
{
    std::vector<Handle<Component>> snapshot;
    for (Component* c : m_components) {
        if (c->m_awoken && !c->m_started && c->m_enableDelivered && !c->m_destroyed) {
            snapshot.emplace_back(c);
        }
    }
    for (const auto& h : snapshot) {
        Component* c = h.Get();
        if (c == nullptr || c->m_started || c->m_destroyed || !c->IsActiveAndEnabled()) {
            continue;
        }
        c->m_started = true;
        CallHook(*c, "Start", [c] { c->Start(); });
    }
}

// Runs one hook, given as a member pointer, on started and enabled components in m_components
// order. A component disabled by an earlier hook in the pass is skipped; one enabled meanwhile
// waits for the next pass.
void World::RunUpdate(void (Component::*hook)(), const char* hookName)
{
    std::vector<Handle<Component>> snapshot;
    snapshot.reserve(m_components.size());
    for (Component* c : m_components) {
        if (c->m_started && c->m_enableDelivered && !c->m_destroyed) {
            snapshot.emplace_back(c);
        }
    }
    for (const auto& h : snapshot) {
        Component* c = h.Get();
        if (c == nullptr || c->m_destroyed || !c->m_enableDelivered || !c->IsActiveAndEnabled()) {
            continue;
        }
        CallHook(*c, hookName, [c, hook] { (c->*hook)(); });
    }
}

// Visits in scene and hierarchy order, not execution order. Targets are fixed before the first
// call and only checked for being alive after that, not for being enabled.
void World::Broadcast(const std::function<void(Component&)>& fn)
{
    std::vector<Handle<Component>> targets;
    for (GameObject* object : AllObjectsInLoadOrder(false)) {
        for (const auto& c : object->m_components) {
            if (c->IsActiveAndEnabled() && c.get() != object->m_transform) {
                targets.emplace_back(c.get());
            }
        }
    }
    for (const auto& h : targets) {
        if (Component* c = h.Get()) {
            CallHook(*c, "Broadcast", [&] { fn(*c); });
        }
    }
}

std::vector<GameObject*> World::AllObjectsInLoadOrder(bool includeInactive)
{
    std::vector<GameObject*> out;
    for (const auto& scene : m_scenes) {
        for (GameObject* root : scene->roots) {
            PreOrder(root->GetTransform(), [&](GameObject& o) {
                if (includeInactive || o.IsActiveInHierarchy()) {
                    out.push_back(&o);
                }
            });
        }
    }
    return out;
}

// Climbs to the root because a child's own m_sceneId is not kept up to date.
int World::SceneOf(const GameObject& object) const
{
    const Transform* t = &object.GetTransform();
    while (t->GetParent() != nullptr) {
        t = t->GetParent();
    }
    return t->GetGameObject().m_sceneId;
}

void World::MoveRootToScene(GameObject& root, int sceneId)
{
    if (root.m_sceneId == sceneId) {
        return;
    }
    RemoveRoot(root);
    root.m_sceneId = sceneId;
    if (SceneData* scene = FindScene(sceneId)) {
        scene->roots.push_back(&root);
    }
}

void World::SetPrefabOrigin(GameObject& root, std::shared_ptr<const Prefab> origin)
{
    // The shared pointer keeps the template alive after the registry replaces or clears it.
    root.m_prefabOrigin = std::move(origin);
}

// Timers.

void World::AddInvoke(InvokeEntry entry)
{
    entry.sequence = NextSequence();
    m_invokes.push_back(std::move(entry));
}

void World::CancelInvokes(const Component& host, std::string_view name, bool all)
{
    const InstanceId id = host.GetInstanceID();
    m_invokes.erase(std::remove_if(m_invokes.begin(), m_invokes.end(),
                                   [&](const InvokeEntry& e) {
                                       return e.host.Id() == id && (all || e.name == name);
                                   }),
                    m_invokes.end());
}

bool World::IsInvoking(const Component& host, std::string_view name) const
{
    const InstanceId id = host.GetInstanceID();
    // Unlike in CancelInvokes, an entry whose host is gone does not count.
    return std::any_of(m_invokes.begin(), m_invokes.end(),
                       [&](const InvokeEntry& e) { return e.host.Id() == id && e.host && e.name == name; });
}

// Handles what is due by gameTime, earliest due time first and by sequence on a tie. The due list
// holds sequences, not iterators, because a callback can add or cancel timers. Each entry is
// looked up again before use, and one added during the pass waits for the next call.
void World::RunTimers(double gameTime)
{
    struct Due {
        double due;
        std::uint64_t sequence;
        bool isDestroy;
    };
    std::vector<Due> due;
    for (const auto& d : m_delayedDestroys) {
        if (d.due <= gameTime) {
            due.push_back({d.due, d.sequence, true});
        }
    }
    for (const auto& e : m_invokes) {
        if (e.due <= gameTime) {
            due.push_back({e.due, e.sequence, false});
        }
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (const Due& d : due) {
        if (d.isDestroy) {
            auto it = std::find_if(m_delayedDestroys.begin(), m_delayedDestroys.end(),
                                   [&](const DelayedDestroy& x) { return x.sequence == d.sequence; });
            if (it == m_delayedDestroys.end()) {
                continue;
            }
            Handle<Object> target = it->target;
            m_delayedDestroys.erase(it);
            if (Object* o = target.Get()) {
                MarkForDestroy(*o);
            }
            continue;
        }
        auto it = std::find_if(m_invokes.begin(), m_invokes.end(),
                               [&](const InvokeEntry& x) { return x.sequence == d.sequence; });
        if (it == m_invokes.end()) {
            continue;  // cancelled by an earlier call this frame
        }
        Component* host = it->host.Get();
        if (host == nullptr) {
            m_invokes.erase(it);
            continue;
        }
        // Copied out because the entry may be erased below or cancelled by its own callback.
        auto fn = it->fn;
        const std::string name = it->name;
        // A negative period means a single shot. A repeating entry is moved on before the
        // callback, which can then cancel it.
        if (it->period >= 0.f) {
            const double next = it->due + it->period;
            // Due 1.0 with period 0.5: at game time 1.2 the next is 1.5, but at 2.7 it is 3.2, so
            // missed repeats are skipped rather than caught up. A period of 0 fires once per call.
            it->due = next > gameTime ? next : gameTime + it->period;
        } else {
            m_invokes.erase(it);
        }
        CallHook(*host, ("Invoke " + name).c_str(), fn);
    }
}

}  // namespace engine::detail
