#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

// The player's level numbers (the current level and the one played before, both stored, and a
// replay level that is never stored) and the additive loading of one level scene at a time.
class LevelManager : public Component {
public:
    static constexpr int LEVEL_JUMP_NUM = 4;
    static constexpr int RemindeDressSceneUpgradeShowLevel = 9;
    static constexpr int ShowAlbum = 6;
    static constexpr int ShowSagaMap = 2;
    static constexpr int ShowLeadboard = 2;
    static constexpr int AutoShowShopUILevel = 3;
    static constexpr int UnlockUINoRvLevel = 3;

    // The highest level a save may hold: far beyond play, and low enough that the next level and
    // every star total stay far from overflowing. A saved level beyond it reads as this one.
    static constexpr int MaxLevel = 100'000'000;

    static inline const std::string LEVEL_KEY = "LEVEL";
    static inline const std::string PREVIOUS_LEVEL_KEY = "PreviousLevel";

    [[nodiscard]] static LevelManager* Instance() { return m_instance.Get(); }

    void Awake() override;

    // Reads the saved levels; one out of range (a damaged or edited save) is brought into range,
    // stored so, and logged.
    void Init();

    // The level in play: the replay level while a replay is in force. A replay of the current level
    // itself is no replay, and reading either property then clears the flag.
    [[nodiscard]] int CurLevel();
    // The level in play, or `fallback` while there is no level manager.
    [[nodiscard]] static int CurLevelOr(int fallback);
    [[nodiscard]] bool IsReplay();
    [[nodiscard]] int StageUnlockLevel() const { return m_curLevel; }
    [[nodiscard]] int PreviousLevel() const { return m_previousLevel; }

    void ReplayLevel(int level);
    void ResetReplayLevel();
    void NextLevel();
    void ChangeCurLevel(int level);
    void SetPreviousLevel();
    [[nodiscard]] bool IsFirstLoop();

    // Replaces the level scene loaded before with `scene`. onComplete runs once the new scene's
    // objects exist; onFailed runs instead when the scene cannot be loaded.
    void LoadLevel(const std::string& scene, std::function<void()> onComplete, std::function<void()> onFailed = {});
    Routine LoadLevelCoroutine(std::string scene, std::function<void()> onComplete, std::function<void()> onFailed);

    [[nodiscard]] const std::string& LoadedScene() const { return m_loadedScene; }

private:
    void StoreLevels() const;
    [[nodiscard]] static int ReadLevel(const std::string& key, int fallback, int lowest);

    static inline Handle<LevelManager> m_instance;

    int m_curLevel = 1;
    int m_previousLevel = 0;
    int m_replayLevel = 0;
    bool m_isReplay = false;
    std::string m_loadedScene;
};
