/*
 * Runs scene loads and unloads as routines and tracks them by the names of its scenes, the busy
 * count and the number of unloads running. LoadScene and UnloadScene check the request and start a
 * routine, which does the waiting and, on success, runs the caller's callback followed by the
 * shared hook. A name enters the list as the load begins and leaves it when the load fails or the
 * engine's unload is about to start, so a listed scene may still be loading.
 */
#include "flow/SceneLoader.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

void SceneLoader::Awake()
{
    // The newest loader wins: the earlier one is destroyed, and inst is set afterwards because the
    // old one's OnDestroy may clear it.
    if (inst && inst.Get() != this) {
        Log::Error("Multiple SceneLoaders found");
        Object::DestroyImmediate(*inst);
    }
    inst = Handle<SceneLoader>(this);
    Object::KeepAcrossLoads(GetGameObject());
    m_quittingListener = Application::Quitting().AddListener(*this, [this] { quitting = true; });
}

void SceneLoader::OnDestroy()
{
    Application::Quitting().RemoveListener(m_quittingListener);
    if (inst.Get() == this) {
        inst.Reset();
    }
}

bool SceneLoader::LoadScene(const std::string& sceneName, bool loadedSceneBecomesActive,
                            std::function<void()> onComplete, bool ignoreBusy, std::function<void()> onFailed)
{
    // A load asked for while quitting returns true, although nothing is loaded and neither
    // callback runs.
    if (quitting) {
        if (verbose) {
            Log::Warning("Quitting app, ignoring scene load: " + sceneName);
        }
        return true;
    }
    if (sceneName.empty()) {
        Log::Error("SceneLoader->LoadScene: a scene without a name cannot be loaded");
        return false;
    }
    if (isSceneLoaded(sceneName)) {
        Log::Error("A scene named: " + sceneName + " is already loaded");
        return false;
    }
    StartRoutine(LoadSceneCR(sceneName, loadedSceneBecomesActive, std::move(onComplete), ignoreBusy, std::move(onFailed)));
    return true;
}

bool SceneLoader::UnloadScene(const std::string& sceneToUnload, std::function<void()> onComplete, bool noBusy)
{
    // onComplete runs here too, so a caller waiting to go on is not held up; the result is true
    // only when quitting.
    if (quitting || sceneToUnload.empty() || !isSceneLoaded(sceneToUnload)) {
        if (onComplete) {
            onComplete();
        }
        return quitting;
    }
    StartRoutine(UnloadSceneCR(sceneToUnload, std::move(onComplete), noBusy));
    return true;
}

bool SceneLoader::isSceneLoaded(const std::string& sceneName) const
{
    return std::find(loadedScenes.begin(), loadedScenes.end(), sceneName) != loadedScenes.end();
}

void SceneLoader::AddBusy(int toAdd)
{
    busyCount += toAdd;
    // For example, a count of 1 with -2 added gives -1, which is logged and set to 0, and the hook
    // then receives 0.
    if (busyCount < 0) {
        Log::Error("Programming error, busy count mismatch");
        busyCount = 0;
    }
    if (OnBusy.IsBound()) {
        OnBusy.Call(busyCount);
    }
}

Routine SceneLoader::WaitForUnloads()
{
    while (unloadingScene > 0) {
        co_await WaitFrame();
    }
}

Routine SceneLoader::LoadSceneCR(std::string sceneName, bool loadedSceneBecomesActive, std::function<void()> onComplete,
                                 bool ignoreBusy, std::function<void()> onFailed)
{
    if (verbose) {
        Log::Info("Loading scene by name: " + sceneName);
    }
    // Recorded before the first wait, so a second request for the same scene is refused while this
    // one is loading.
    loadedScenes.push_back(sceneName);
    if (!ignoreBusy) {
        AddBusy(1);
    }
    if (!fasterLoading) {
        co_await WaitForUnloads();
    }
    bool failed = false;
    if (asyncLoading) {
        const AsyncOp load = SceneManager::LoadSceneAsync(sceneName, ELoadSceneMode::Additive);
        co_await load;
        failed = load->Failed();
    } else {
        failed = !SceneManager::LoadScene(sceneName, ELoadSceneMode::Additive).IsValid();
        if (!failed) {
            co_await WaitFrame();
        }
    }
    if (failed) {
        FailLoad(sceneName, ignoreBusy, onFailed);
        co_return;
    }
    // In this mode the load has already been made, but the scene becomes active and is reported
    // only after the unloads are over.
    if (fasterLoading) {
        co_await WaitForUnloads();
    }
    if (loadedSceneBecomesActive) {
        SceneManager::SetActiveScene(SceneManager::GetSceneByName(sceneName));
    }
    if (!ignoreBusy) {
        // The count drops before onComplete runs, so the callback no longer sees this load as
        // busy.
        co_await WaitEndOfFrame();
        AddBusy(-1);
    }
    if (onComplete) {
        onComplete();
    }
    if (OnSceneLoaded.IsBound()) {
        OnSceneLoaded.Call();
    }
}

// The name is forgotten again, so a later load of the same scene is not refused as a duplicate.
void SceneLoader::FailLoad(const std::string& sceneName, bool ignoreBusy, const std::function<void()>& onFailed)
{
    Log::Error("SceneLoader->LoadScene: the scene " + sceneName + " could not be loaded");
    const auto it = std::find(loadedScenes.begin(), loadedScenes.end(), sceneName);
    if (it != loadedScenes.end()) {
        loadedScenes.erase(it);
    }
    if (!ignoreBusy) {
        AddBusy(-1);
    }
    if (onFailed) {
        onFailed();
    }
}

Routine SceneLoader::UnloadSceneCR(std::string sceneName, std::function<void()> onComplete, bool noBusy)
{
    if (verbose) {
        Log::Info("Unloading scene: " + sceneName);
    }
    if (!noBusy) {
        AddBusy(1);
    }
    // Done before the wait, so the scene stops at once even when it queues behind another unload.
    DeactivateSceneObjects(sceneName);
    co_await WaitForUnloads();
    // Holds back whatever is in WaitForUnloads until this unload has finished.
    ++unloadingScene;
    std::erase(loadedScenes, sceneName);
    const AsyncOp unload = SceneManager::UnloadSceneAsync(sceneName);
    co_await unload;
    --unloadingScene;
    co_await WaitEndOfFrame();
    if (!noBusy) {
        AddBusy(-1);
    }
    if (onComplete) {
        onComplete();
    }
    if (OnSceneUnloaded.IsBound()) {
        OnSceneUnloaded.Call();
    }
}

// Nothing of a scene being unloaded may run meanwhile.
void SceneLoader::DeactivateSceneObjects(const std::string& sceneName)
{
    const Scene scene = SceneManager::GetSceneByName(sceneName);
    for (GameObject* root : scene.GetRootGameObjects()) {
        for (Component* component : root->GetComponentsInChildren<Component>()) {
            // Skips components already inactive, such as those whose object was just switched off
            // for another component.
            if (component->IsActiveAndEnabled()) {
                component->GetGameObject().SetActive(false);
            }
        }
    }
}
