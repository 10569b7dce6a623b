#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedCallback.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

// Loads and unloads scenes additively and keeps the list of the scenes it loaded. Unloads run one
// at a time; the busy count tells how many operations are in progress.
class SceneLoader : public Component {
public:
    // Start a load while an unload still runs, waiting for the unload only after loading.
    bool fasterLoading = true;
    // Load through the engine's asynchronous load; otherwise load at once, then wait one frame.
    bool asyncLoading = false;
    bool verbose = false;

    // Hooks run after each change of the busy count, each completed load and each completed unload.
    static inline OwnedCallback<void(int)> OnBusy{"SceneLoader->OnBusy"};
    static inline OwnedCallback<void()> OnSceneLoaded{"SceneLoader->OnSceneLoaded"};
    static inline OwnedCallback<void()> OnSceneUnloaded{"SceneLoader->OnSceneUnloaded"};

    [[nodiscard]] static SceneLoader* Instance() { return inst.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // False when refused: the scene is already loaded or has no name. A load that the engine cannot
    // make runs onFailed instead of onComplete.
    bool LoadScene(const std::string& sceneName, bool loadedSceneBecomesActive, std::function<void()> onComplete,
                   bool ignoreBusy = false, std::function<void()> onFailed = {});
    // False, with onComplete run at once, when the scene is not one this loader loaded.
    bool UnloadScene(const std::string& sceneToUnload, std::function<void()> onComplete, bool noBusy = false);

    [[nodiscard]] bool isSceneLoaded(const std::string& sceneName) const;
    [[nodiscard]] const std::vector<std::string>& GetLoadedScenes() const { return loadedScenes; }
    [[nodiscard]] bool isUnloadingScene() const { return unloadingScene > 0; }
    [[nodiscard]] bool isBusy() const { return busyCount != 0; }
    [[nodiscard]] int GetBusyCount() const { return busyCount; }
    [[nodiscard]] bool IsQuitting() const { return quitting; }
    void AddBusy(int toAdd);

private:
    Routine LoadSceneCR(std::string sceneName, bool loadedSceneBecomesActive, std::function<void()> onComplete,
                        bool ignoreBusy, std::function<void()> onFailed);
    Routine UnloadSceneCR(std::string sceneName, std::function<void()> onComplete, bool noBusy);
    Routine WaitForUnloads();
    void FailLoad(const std::string& sceneName, bool ignoreBusy, const std::function<void()>& onFailed);
    static void DeactivateSceneObjects(const std::string& sceneName);

    static inline Handle<SceneLoader> inst;

    std::vector<std::string> loadedScenes;
    int busyCount = 0;
    int unloadingScene = 0;
    bool quitting = false;
    ListenerId m_quittingListener = 0;
};
