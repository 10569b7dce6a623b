/*
 * Creates, finds, loads and unloads scenes, and runs the queued requests for them. A load checks
 * the name, clears the other scenes in Single mode, runs the registered builder with the new scene
 * marked as the one under construction, then records the load and tells listeners. An unload
 * destroys the roots, drops the scene and picks a new active one if needed before it reports.
 * Queued loads and unloads end in the same two functions as direct ones.
 */
#include "engine/scene/World.h"
#include "engine/core/RecentRecord.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRegistryData.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine::detail {

int World::CreateScene(std::string name)
{
    auto scene = std::make_unique<SceneData>();
    scene->id = m_nextSceneId++;
    scene->name = std::move(name);
    const int id = scene->id;
    m_scenes.push_back(std::move(scene));
    return id;
}

SceneData* World::FindScene(int id)
{
    for (auto& scene : m_scenes) {
        if (scene->id == id) {
            return scene.get();
        }
    }
    return nullptr;
}

SceneData* World::FindSceneByName(std::string_view name)
{
    for (auto& scene : m_scenes) {
        if (scene->name == name) {
            return scene.get();
        }
    }
    return nullptr;
}

int World::PersistentSceneId()
{
    if (m_persistentScene == 0) {
        m_persistentScene = CreateScene(SceneManager::PersistentSceneName);
    }
    return m_persistentScene;
}

Scene World::LoadSceneNow(std::string_view name, ELoadSceneMode mode)
{
    const SceneBuilder builder = SceneBuilders::Find(name);
    if (name.empty() || builder == nullptr) {
        Log::Error("SceneManager->LoadScene: unknown scene " + std::string(name));
        return Scene{};
    }
    if (mode == ELoadSceneMode::Additive && FindSceneByName(name) != nullptr) {
        Log::Error("SceneManager->LoadScene: scene " + std::string(name) + " is already loaded");
        return Scene{};
    }
    if (mode == ELoadSceneMode::Single) {
        // Ids are collected first because UnloadSceneNow erases from m_scenes, and each is looked
        // up again because a listener may have unloaded that scene meanwhile.
        std::vector<int> toUnload;
        for (const auto& scene : m_scenes) {
            if (scene->id != m_persistentScene) {
                toUnload.push_back(scene->id);
            }
        }
        for (int id : toUnload) {
            if (SceneData* scene = FindScene(id)) {
                UnloadSceneNow(*scene);
            }
        }
    }
    const int id = CreateScene(std::string(name));
    const int previousBuilding = m_buildingScene;
    m_buildingScene = id;
    {
        // The inner block ends the context, and with it the build batch, while m_buildingScene
        // still names this scene.
        BuildContext context;
        builder(context);
    }
    m_buildingScene = previousBuilding;
    if (mode == ELoadSceneMode::Single || m_activeScene == 0) {
        m_activeScene = id;
    }
    AppendRecent(m_trace, SceneTraceEntry{Time::FrameCount(), "load", std::string(name)}, KeptTraceEntries);
    m_sceneLoaded.Invoke(Scene{id});
    return Scene{id};
}

void World::UnloadSceneNow(SceneData& scene)
{
    // Copied because the erase below frees the scene, yet the trace and the event still need both.
    const int id = scene.id;
    const std::string name = scene.name;
    const auto roots = scene.roots;
    for (GameObject* root : roots) {
        Handle<GameObject> h(root);
        if (h) {
            DestroyNow(*root);
        }
    }
    m_scenes.erase(std::remove_if(m_scenes.begin(), m_scenes.end(), [id](const auto& s) { return s->id == id; }),
                   m_scenes.end());
    // The earliest remaining ordinary scene takes over. With persistent 1, A 2 and B 3, unloading
    // the active A makes B active; without B it falls to the persistent scene, created here if
    // need be.
    if (m_activeScene == id) {
        m_activeScene = 0;
        for (const auto& s : m_scenes) {
            if (s->id != m_persistentScene) {
                m_activeScene = s->id;
                break;
            }
        }
        if (m_activeScene == 0) {
            m_activeScene = PersistentSceneId();
        }
    }
    AppendRecent(m_trace, SceneTraceEntry{Time::FrameCount(), "unload", name}, KeptTraceEntries);
    m_sceneUnloaded.Invoke(Scene{id});
}

void World::RunSceneOps()
{
    const std::int64_t frame = Time::FrameCount();
    std::vector<PendingSceneOp> ready;
    std::vector<PendingSceneOp> later;
    for (auto& op : m_sceneOps) {
        (op.requestFrame < frame ? ready : later).push_back(std::move(op));
    }
    // Put back before anything runs, so requests queued by a running one join this list and wait
    // for a later call.
    m_sceneOps = std::move(later);
    for (auto& op : ready) {
        switch (op.kind) {
        case PendingSceneOp::EKind::Load: {
            const Scene scene = LoadSceneNow(op.name, op.mode);
            op.operation->Complete(!scene.IsValid());
            break;
        }
        case PendingSceneOp::EKind::Unload:
            // A name that is not loaded is skipped, and the operation still completes.
            if (SceneData* scene = FindSceneByName(op.name)) {
                UnloadSceneNow(*scene);
            }
            op.operation->Complete(false);
            break;
        case PendingSceneOp::EKind::Custom:
            op.action();
            op.operation->Complete(false);
            break;
        }
    }
}

}  // namespace engine::detail
