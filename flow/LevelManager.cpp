/*
 * Keeps the stored current and previous level in step with Prefs, lays an unstored replay level
 * over them, and swaps one level scene for the next in a coroutine. Until Init has read Prefs, the
 * numbers hold the header's defaults. A load first unloads the scene it remembers and then
 * remembers the new one before asking for it, so m_loadedScene names the scene that the next load
 * has to remove.
 */
#include "flow/LevelManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/SceneLoader.h"
#include "services/ads/QuorvEventManager.h"

#include <algorithm>

void LevelManager::Awake()
{
    m_instance = Handle<LevelManager>(this);
    QuorvEventManager::OnLevelInPlay.Set(*this, [this] { return CurLevel(); });
}

void LevelManager::Init()
{
    m_curLevel = ReadLevel(LEVEL_KEY, 1, 1);
    m_previousLevel = ReadLevel(PREVIOUS_LEVEL_KEY, 0, 0);
}

int LevelManager::ReadLevel(const std::string& key, int fallback, int lowest)
{
    const int stored = Prefs::GetInt(key, fallback);
    // With a lowest of 1, a stored 0 or -5 reads as 1, and 200000000 reads as 100000000.
    const int level = std::clamp(stored, lowest, MaxLevel);
    if (level != stored) {
        Log::Warning(Format("LevelManager->Init: saved \"{0}\" {1} is out of range; reads as {2}", key, stored, level));
        Prefs::SetInt(key, level);  // so every reader of the key sees the level in play
    }
    return level;
}

int LevelManager::CurLevel()
{
    // A read made while both numbers match ends the replay for good: with a replay of 7 and a
    // current level of 7, a later current level of 8 is returned as 8, not 7.
    if (m_replayLevel == m_curLevel) {
        m_isReplay = false;
        return m_curLevel;
    }
    return m_isReplay ? m_replayLevel : m_curLevel;
}

int LevelManager::CurLevelOr(int fallback)
{
    LevelManager* levels = Instance();
    return levels != nullptr ? levels->CurLevel() : fallback;
}

bool LevelManager::IsReplay()
{
    if (m_replayLevel == m_curLevel) {
        m_isReplay = false;
        return false;
    }
    return m_isReplay;
}

void LevelManager::ReplayLevel(int level)
{
    m_isReplay = true;
    m_replayLevel = level;
}

void LevelManager::ResetReplayLevel()
{
    m_isReplay = false;
    m_replayLevel = 0;
}

// At MaxLevel the level stays put, yet ChangeCurLevel still runs, so the previous level becomes
// MaxLevel too.
void LevelManager::NextLevel() { ChangeCurLevel(std::min(m_curLevel + 1, MaxLevel)); }

void LevelManager::ChangeCurLevel(int level)
{
    // The old level has to be copied before the next line overwrites it.
    m_previousLevel = m_curLevel;
    m_curLevel = level;
    StoreLevels();
}

void LevelManager::SetPreviousLevel()
{
    m_previousLevel = m_curLevel;
    Prefs::SetInt(PREVIOUS_LEVEL_KEY, m_previousLevel);
}

void LevelManager::StoreLevels() const
{
    Prefs::SetInt(LEVEL_KEY, m_curLevel);
    Prefs::SetInt(PREVIOUS_LEVEL_KEY, m_previousLevel);
}

bool LevelManager::IsFirstLoop()
{
    const int total = LevelFunnelMgr::Instance()->TotalLevelCount();
    // With 50 levels, level 50 gives 49 / 50 = 0 and is still in the first loop, while level 51
    // gives 1. Testing for 0 first prevents a division by zero.
    return total == 0 || (CurLevel() - 1) / total < 1;
}

void LevelManager::LoadLevel(const std::string& scene, std::function<void()> onComplete, std::function<void()> onFailed)
{
    StartRoutine(LoadLevelCoroutine(scene, std::move(onComplete), std::move(onFailed)));
}

Routine LevelManager::LoadLevelCoroutine(std::string scene, std::function<void()> onComplete,
                                         std::function<void()> onFailed)
{
    Handle<SceneLoader> loader(SceneLoader::Instance());
    if (loader && !m_loadedScene.empty()) {
        loader->UnloadScene(m_loadedScene, nullptr);
        // The handle is tested again each frame because the loader may go away while the coroutine
        // waits.
        while (loader && loader->isUnloadingScene()) {
            co_await WaitFrame();
        }
        Resources::UnloadUnusedAssets();
        m_loadedScene.clear();
        co_await WaitFrame();
    }
    // A refused or failed load forgets the scene again, so the next level load starts cleanly.
    Handle<LevelManager> self(this);
    auto failed = [self, scene, onFailed = std::move(onFailed)] {
        Log::Error("LevelManager->LoadLevel: the level scene \"" + scene + "\" was not loaded");
        // Comparing names keeps a late failure from forgetting a different scene that has been
        // remembered since.
        if (self && self->m_loadedScene == scene) {
            self->m_loadedScene.clear();
        }
        if (onFailed) {
            onFailed();
        }
    };
    if (!loader) {
        Log::Error("LevelManager->LoadLevel: there is no scene loader");
        failed();
        co_return;
    }
    // Set before the call, so that a failure reported from inside LoadScene finds the name and
    // clears it.
    m_loadedScene = scene;
    if (!loader->LoadScene(scene, true, std::move(onComplete), false, failed)) {
        failed();
    }
}
