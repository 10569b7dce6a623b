/*
 * Judges a dance hit by looking up its circle scale in the configured bands, then finds the
 * progress that the resulting state earns.
 */
#include "services/config/MiniDanceConfigData.h"
#include <algorithm>

EMiniDanceState MiniDanceConfigData::GetDanceStateByRadius(float radius) const
{
    for (const auto& band : m_checkDatas) {
        // The ends may be authored in either order: {0.6, 0.4} gives low 0.4 and high 0.6, so 0.5
        // matches.
        const float low = std::min(band.m_range.x, band.m_range.y);
        const float high = std::max(band.m_range.x, band.m_range.y);
        // Where two bands share an end, the one listed first wins.
        if (low <= radius && radius <= high) {
            return band.m_danceState;
        }
    }
    return EMiniDanceState::Miss;
}

float MiniDanceConfigData::GetAddProgressByDanceState(EMiniDanceState state) const
{
    const auto band = std::find_if(m_checkDatas.begin(), m_checkDatas.end(),
        [state](const MiniDanceRangeCheck& check) { return check.m_danceState == state; });
    return band == m_checkDatas.end() ? 0.f : band->m_addProgress;
}

std::optional<MiniDanceConfigData> MiniDanceConfigData::LoadMiniDanceConfigData()
{
    return LoadAsset<MiniDanceConfigData>("GLD/MiniGame/MiniDanceConfigData",
        "MiniDanceConfigData->LoadMiniDanceConfigData");
}
