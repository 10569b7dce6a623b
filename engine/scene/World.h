/*
 * Holds the state of one engine: it owns the objects and scenes and keeps the lists that frame
 * phases, timers, destruction and scene changes work from. Ownership sits in the object map and
 * the scene list, while the other lists refer to objects and components by plain pointers or
 * handles. Scene requests are queued with the frame they were made in and carried out by
 * RunSceneOps; the awakening of newly built components is grouped into batches that may nest.
 * Scene ids and sequence numbers count up from 1, which leaves 0 for none.
 */
#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/SceneManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Component;
class GameObject;
class Transform;
struct Prefab;

namespace engine::detail {

// Kept behind a unique_ptr, so a SceneData pointer stays good when the scene list grows, but not
// once that scene is unloaded.
struct SceneData {
    int id = 0;
    std::string name;
    bool loaded = true;
    // Not owning: the objects belong to World's object map.
    std::vector<GameObject*> roots;
};

struct InvokeEntry {
    Handle<Component> host;
    std::string name;
    double due = 0.0;
    float period = -1.f;  // < 0: once
    std::uint64_t sequence = 0;
    std::function<void()> fn;
};

struct DelayedDestroy {
    Handle<Object> target;
    double due = 0.0;
    std::uint64_t sequence = 0;
};

// Load uses name and mode, Unload uses name, Custom uses action. The operation is completed for
// all three kinds, so it must be set.
struct PendingSceneOp {
    enum class EKind { Load, Unload, Custom };
    EKind kind = EKind::Load;
    std::string name;
    ELoadSceneMode mode = ELoadSceneMode::Single;
    // The request runs in a later frame than this one: made in frame 10, it is carried out by the
    // first RunSceneOps of frame 11 or after.
    std::int64_t requestFrame = 0;
    AsyncOp operation;
    std::function<void()> action;  // Custom: asset clean-up and other queued work
};

// The object store of one engine: scenes, objects, the component lists the phases walk, the
// destroy queue, timers and scene operations.
class World {
public:
    World();
    ~World();
    static World& Current();
    static bool HasCurrent();

    // Objects and components.
    GameObject& CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void OnComponentAttached(Component& component);
    void SetActive(GameObject& object, bool active);
    void SetComponentEnabled(Component& component, bool enabled);
    void OnParentChanged(GameObject& object, Transform* oldParent);
    void MarkForDestroy(Object& target);
    void ScheduleDestroy(Object& target, double due);
    void DestroyImmediate(Object& target);
    void RunDestroyStep();
    void DestroyAll();  // teardown with hooks
    void DropAll();     // simulated kill: no hooks

    // Batches of awakening components (scene and template builds).
    void BeginBatch();
    void EndBatch();
    [[nodiscard]] bool InBatch() const { return m_batchDepth > 0; }

    // Phases.
    void RunStart();
    void RunUpdate(void (Component::*hook)(), const char* hookName);  // the name labels error lines
    void RunTimers(double gameTime);
    void Broadcast(const std::function<void(Component&)>& fn);  // live components, scene load order

    // Scenes.
    int CreateScene(std::string name);
    SceneData* FindScene(int id);
    SceneData* FindSceneByName(std::string_view name);
    [[nodiscard]] const std::vector<std::unique_ptr<SceneData>>& Scenes() const { return m_scenes; }
    int ActiveSceneId() const { return m_activeScene; }
    // Stores the id as given, without looking the scene up.
    void SetActiveSceneId(int id) { m_activeScene = id; }
    // May add a scene to the list, so do not call it while iterating over Scenes().
    int PersistentSceneId();
    int SceneOf(const GameObject& object) const;
    Scene LoadSceneNow(std::string_view name, ELoadSceneMode mode);
    void UnloadSceneNow(SceneData& scene);
    void QueueSceneOp(PendingSceneOp op) { m_sceneOps.push_back(std::move(op)); }
    void RunSceneOps();
    // The newest scene loads and unloads, at least KeptTraceEntries of them.
    static constexpr std::size_t KeptTraceEntries = 1000;
    std::vector<SceneTraceEntry>& Trace() { return m_trace; }
    Event<Scene>& SceneLoadedEvent() { return m_sceneLoaded; }
    Event<Scene>& SceneUnloadedEvent() { return m_sceneUnloaded; }
    void MoveRootToScene(GameObject& root, int sceneId);

    // Timers.
    void AddInvoke(InvokeEntry entry);
    void CancelInvokes(const Component& host, std::string_view name, bool all);
    bool IsInvoking(const Component& host, std::string_view name) const;

    static void SetPrefabOrigin(GameObject& root, std::shared_ptr<const Prefab> origin);
    // The first number handed out is 1, so it differs from the default of 0 in the entries above.
    [[nodiscard]] std::uint64_t NextSequence() { return ++m_sequence; }
    [[nodiscard]] std::vector<GameObject*> AllObjectsInLoadOrder(bool includeInactive);
    [[nodiscard]] std::size_t ObjectCount() const { return m_objects.size(); }

private:
    void AwakeAndEnable(std::vector<Component*> components);
    void CollectActivation(Transform& root, std::vector<Component*>& out);
    void DeliverDisable(Transform& root);
    void StopHostedWork(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FreeObject(GameObject& object);
    void RemoveRoot(GameObject& object);
    void RefreshActiveInHierarchy(Transform& root, bool parentActive);
    void ApplyHierarchyActivity(GameObject& object);

    std::unordered_map<InstanceId, std::unique_ptr<GameObject>> m_objects;
    std::vector<Component*> m_components;  // sorted by (execution order, add order)
    std::vector<std::unique_ptr<SceneData>> m_scenes;
    int m_nextSceneId = 1;
    // 0 means no active scene; the next scene loaded, in either mode, then becomes active.
    int m_activeScene = 0;
    // 0 until PersistentSceneId first creates the scene.
    int m_persistentScene = 0;
    // Set while a scene's builder runs; LoadSceneNow puts the former value back, so a load from
    // within a builder does not disturb the outer one.
    int m_buildingScene = 0;
    std::vector<Handle<Object>> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<InvokeEntry> m_invokes;
    std::vector<PendingSceneOp> m_sceneOps;
    std::vector<SceneTraceEntry> m_trace;
    Event<Scene> m_sceneLoaded;
    Event<Scene> m_sceneUnloaded;
    int m_batchDepth = 0;
    std::vector<Handle<Component>> m_batchPending;
    std::uint64_t m_sequence = 0;

    friend class ::GameObject;
};

}  // namespace engine::detail
