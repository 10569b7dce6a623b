#pragma once
#include "services/config/ConfigEnums.h"

#include <map>
#include <memory>
#include <string>

// One started level: maps its game type to a scene and loads that scene under the main menu, at
// once for the first level of the process and behind a fade for every later one.
class LevelFunnel : public std::enable_shared_from_this<LevelFunnel> {
public:
    explicit LevelFunnel(EGameType gameType) : m_gameType(gameType) {}

    // The scene of each playable game type; the show markers have none.
    [[nodiscard]] static const std::map<EGameType, std::string>& GameTypeToSceneNameMap();
    [[nodiscard]] static std::string SceneNameOf(EGameType gameType);

    [[nodiscard]] EGameType GameType() const { return m_gameType; }

    // Loads the level's scene, then runs the rate-us and daily-reward checks.
    void Begin();
    // The same without the two checks.
    void Retry();
    // Shows the main menu's begin screen again and lets the menu play its upgrade guide.
    void HandleBeginUI();
    // Fades the overlay out half a second after a later load.
    void SceneLoadComplete();

    // From the start of a load until its scene has loaded or failed to.
    [[nodiscard]] bool IsLoading() const { return m_loading; }

private:
    void Load(bool withChecks);
    void LoadScene(bool firstLoad, bool withChecks);
    void OnLoaded(bool firstLoad, bool withChecks);
    void OnLoadFailed();
    static void RunBeginChecks();

    EGameType m_gameType;
    bool m_loading = false;
};
