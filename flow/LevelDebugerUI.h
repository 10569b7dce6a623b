#pragma once
#ifdef GAME_DEBUG_TOOLS
#include <string>
#include <vector>

class LevelFunnelStage;
struct LevelFunnels_Data;

// The development build's level picker on the debug panel: a group per stage of the level funnel
// (the first m_maxIndex + 1), titled with its levels and poster, with a button per level that
// replays it. Rebuilt from scratch each time the panel opens.
class LevelDebugerUI {
public:
    static inline const std::string OpenHandlerName = "LevelDebugerUI";

    // Rebuilds the picker whenever the panel opens.
    static void Register();

    // Removes the groups listed before, then lists stages 0 to m_maxIndex.
    void OnEnable();
    void DestroyChild();

    [[nodiscard]] static std::string StageTitle(const LevelFunnelStage& stage);
    [[nodiscard]] static std::string LevelOptionName(int level) { return "Level " + std::to_string(level); }

    int m_maxIndex = 6;

private:
    void InitStage(const LevelFunnelStage& stage);

    std::vector<std::string> m_groups;
};
#endif
