/*
 * Forwards scene loading, unloading and lookup to the current World and keeps the table of scene
 * builders by name. LoadScene asks the World to act at once, while the async calls check their
 * arguments, queue a PendingSceneOp stamped with the current frame and return its AsyncOperation.
 * A refused request gets an operation that is already complete, so the caller has one to look at
 * either way. Scene values carry just an id, looked up in the World at each use, so an id that no
 * longer resolves reads as invalid.
 */
#include "engine/scene/SceneManager.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRegistryData.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <map>

using engine::detail::World;

namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders()
{
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

AsyncOp FinishedOperation(bool failed)
{
    auto op = std::make_shared<AsyncOperation>();
    op->Complete(failed);
    return op;
}
}  // namespace

SceneBuilder engine::detail::SceneBuilders::Find(std::string_view name)
{
    const auto it = Builders().find(name);
    // SceneBuilder is a plain function pointer, so a missing name can come back as null.
    return it == Builders().end() ? nullptr : it->second;
}

void SceneRegistry::Register(std::string name, SceneBuilder builder) { Builders().insert_or_assign(std::move(name), builder); }
bool SceneRegistry::Has(std::string_view name) { return Builders().find(name) != Builders().end(); }
void SceneRegistry::Clear() { Builders().clear(); }

Scene SceneManager::LoadScene(std::string_view name, ELoadSceneMode mode) { return World::Current().LoadSceneNow(name, mode); }

AsyncOp SceneManager::LoadSceneAsync(std::string_view name, ELoadSceneMode mode)
{
    World& world = World::Current();
    if (name.empty() || !SceneRegistry::Has(name)) {
        Log::Error("SceneManager->LoadSceneAsync: unknown scene " + std::string(name));
        return FinishedOperation(true);
    }
    // An additive load is refused when the name is already loaded; a Single load of that name
    // still goes to the queue.
    if (mode == ELoadSceneMode::Additive && world.FindSceneByName(name) != nullptr) {
        Log::Error("SceneManager->LoadSceneAsync: scene " + std::string(name) + " is already loaded");
        return FinishedOperation(true);
    }
    engine::detail::PendingSceneOp op;
    op.kind = engine::detail::PendingSceneOp::EKind::Load;
    op.name = std::string(name);
    op.mode = mode;
    op.requestFrame = Time::FrameCount();
    op.operation = std::make_shared<AsyncOperation>();
    // Taken before the move below, which can leave op.operation empty.
    AsyncOp result = op.operation;
    world.QueueSceneOp(std::move(op));
    return result;
}

AsyncOp SceneManager::UnloadSceneAsync(std::string_view name)
{
    World& world = World::Current();
    // The persistent scene is refused like an unknown name. The returned operation is complete but
    // not marked failed, unlike that of a refused load.
    if (world.FindSceneByName(name) == nullptr || name == PersistentSceneName) {
        Log::Warning("SceneManager->UnloadSceneAsync: no loaded scene " + std::string(name));
        return FinishedOperation(false);
    }
    engine::detail::PendingSceneOp op;
    op.kind = engine::detail::PendingSceneOp::EKind::Unload;
    op.name = std::string(name);
    op.requestFrame = Time::FrameCount();
    op.operation = std::make_shared<AsyncOperation>();
    AsyncOp result = op.operation;
    world.QueueSceneOp(std::move(op));
    return result;
}

bool SceneManager::SetActiveScene(Scene scene)
{
    if (!scene.IsLoaded()) {
        Log::Warning("SceneManager->SetActiveScene: scene is not loaded");
        return false;
    }
    World::Current().SetActiveSceneId(scene.id);
    return true;
}

Scene SceneManager::GetActiveScene() { return Scene{World::Current().ActiveSceneId()}; }

Scene SceneManager::GetSceneByName(std::string_view name)
{
    const auto* scene = World::Current().FindSceneByName(name);
    // Id 0 stands for no scene; IsValid rejects it before asking the World.
    return Scene{scene != nullptr ? scene->id : 0};
}

int SceneManager::SceneCount() { return static_cast<int>(World::Current().Scenes().size()); }
Event<Scene>& SceneManager::SceneLoaded() { return World::Current().SceneLoadedEvent(); }
Event<Scene>& SceneManager::SceneUnloaded() { return World::Current().SceneUnloadedEvent(); }
const std::vector<SceneTraceEntry>& SceneManager::Trace() { return World::Current().Trace(); }

// HasCurrent comes first because Current asserts that a World exists, and a Scene value can
// outlive its World.
bool Scene::IsValid() const { return id != 0 && World::HasCurrent() && World::Current().FindScene(id) != nullptr; }
bool Scene::IsLoaded() const { return IsValid(); }

std::string Scene::Name() const
{
    const auto* scene = World::HasCurrent() ? World::Current().FindScene(id) : nullptr;
    return scene != nullptr ? scene->name : std::string();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    const auto* scene = World::HasCurrent() ? World::Current().FindScene(id) : nullptr;
    // A copy, so reparenting roots while walking it does not disturb the caller's loop.
    return scene != nullptr ? scene->roots : std::vector<GameObject*>{};
}

AsyncOp Resources::UnloadUnusedAssets()
{
    engine::detail::PendingSceneOp op;
    op.kind = engine::detail::PendingSceneOp::EKind::Custom;
    op.requestFrame = Time::FrameCount();
    op.operation = std::make_shared<AsyncOperation>();
    // The work travels as the action of a queued operation, in the same queue as scene loads and
    // unloads.
    op.action = [] { Resources::UnloadUnusedSync(); };
    AsyncOp result = op.operation;
    World::Current().QueueSceneOp(std::move(op));
    return result;
}
