#pragma once
#include "services/config/ConfigEnums.h"
#include "services/config/LevelFunnels.h"

#include <cstdint>
#include <string>
#include <vector>

// One stage of the level sequence: consecutive levels shown together on the stage map. Row k of the
// stage plays level m_start + k, and m_end is the level of its last row.
class LevelFunnelStage {
public:
    static constexpr int MaxStars = 3;  // the most stars one level gives
    static inline const std::string BEST_STARS_KEY = "Pose_Level_{0}";

    std::vector<LevelFunnels_Data> m_stageLevelFunnels;
    int m_start = 1;
    int m_end = 0;
    bool m_loopLevel = false;  // closed in the loop pass or built on demand
    PosterType m_posterType = PosterType::None;

    [[nodiscard]] int GetLevelByIndex(int index) const { return m_start + index; }
    [[nodiscard]] bool HoldsLevel(int level) const { return m_start <= level && level <= m_end; }

    // Whether the row at `index` shows stars (photoshoots and rows beyond the shows do not), and the
    // stored best stars of its level.
    [[nodiscard]] bool NeedShowStar(int index, int& starCount) const;

    // The sum of the stored best stars of the stage's levels from m_start up to endLevel.
    [[nodiscard]] std::int64_t GetStageAllStars(int endLevel) const;

    // The stored best stars of a level, 0 when absent; a stored count outside 0..MaxStars reads as
    // the nearer end, with a log line.
    [[nodiscard]] static int GetBestStars(int level);
    // The sum of the stored best stars of the levels first..last, found from the saved keys: its
    // cost follows the number of levels that hold stars, never the width of the range.
    [[nodiscard]] static std::int64_t SumBestStars(int first, int last);
    // Stores a level's best stars, for every game type.
    static void SetBestStars(int level, int stars);
};
