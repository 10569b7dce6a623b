#include "flow/LevelFunnelStage.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

bool LevelFunnelStage::NeedShowStar(int index, int& starCount) const
{
    starCount = 0;
    if (index < 0 || index >= static_cast<int>(m_stageLevelFunnels.size())) {
        Log::Warning(Format("LevelFunnelStage->NeedShowStar: no row {0} in the stage of levels {1} to {2}", index,
                            m_start, m_end));
        return false;
    }
    const EGameType type = m_stageLevelFunnels[static_cast<std::size_t>(index)].game_types;
    if (type == EGameType::Take_Photo || type > EGameType::BigShowEnd) {
        return false;
    }
    starCount = GetBestStars(GetLevelByIndex(index));
    return true;
}

int LevelFunnelStage::GetStageAllStars(int endLevel) const
{
    int stars = 0;
    const int last = endLevel < m_end ? endLevel : m_end;  // only this stage's own levels
    for (int level = m_start; level <= last; ++level) {
        stars += GetBestStars(level);
    }
    return stars;
}

namespace {
const std::string BestStarsKey = "Pose_Level_{0}";  // the pose level's key: every game type shares it
}  // namespace

int LevelFunnelStage::GetBestStars(int level) { return Prefs::GetInt(Format(BestStarsKey, level), 0); }

void LevelFunnelStage::SetBestStars(int level, int stars) { Prefs::SetInt(Format(BestStarsKey, level), stars); }
