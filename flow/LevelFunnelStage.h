#pragma once
#include "services/config/ConfigEnums.h"
#include "services/config/LevelFunnels.h"

#include <vector>

// One stage of the level sequence: consecutive levels shown together on the stage map. Row k of the
// stage plays level m_start + k, and m_end is the level of its last row.
class LevelFunnelStage {
public:
    std::vector<LevelFunnels_Data> m_stageLevelFunnels;
    int m_start = 1;
    int m_end = 0;
    bool m_loopLevel = false;  // closed in the loop pass or built on demand
    PosterType m_posterType = PosterType::None;

    static constexpr int MaxStars = 3;  // the most a level can earn; its best is 0..MaxStars

    [[nodiscard]] int GetLevelByIndex(int index) const { return m_start + index; }
    [[nodiscard]] bool HoldsLevel(int level) const { return m_start <= level && level <= m_end; }

    // Whether the row at `index` shows stars (photoshoots and rows beyond the shows do not), and the
    // stored best stars of its level.
    [[nodiscard]] bool NeedShowStar(int index, int& starCount) const;

    // The sum of the stored best stars of the stage's levels from m_start up to endLevel.
    [[nodiscard]] int GetStageAllStars(int endLevel) const;

    // The stored best stars of a level, read and written by every game type.
    [[nodiscard]] static int GetBestStars(int level);
    static void SetBestStars(int level, int stars);
};
