#include "meta/LeadBoardManager.h"

#include "engine/core/Log.h"
#include "flow/LevelFunnelMgr.h"
#include "services/config/GLDCfgMgr.h"

#include <algorithm>

void LeadBoardManager::OnSingletonCreated()
{
    if (const auto ranking = GLDCfgMgr::Instance().GetConfigData<Ranking>("RankingConfig")) {
        playerRanking = ranking->_datas;
    }
    for (const Ranking_Data& row : playerRanking) {
        const bool known = std::find(m_poseterTypeSequence.begin(), m_poseterTypeSequence.end(), row.poster_type) !=
                           m_poseterTypeSequence.end();
        if (row.poster_type != PosterType::None && !known) {
            m_poseterTypeSequence.push_back(row.poster_type);
        }
    }
}

int LeadBoardManager::getLevel(int level) const { return std::min(level, static_cast<int>(playerRanking.size())); }

std::optional<Ranking_Data> LeadBoardManager::GetRankingDataByLevel(int level)
{
    const int capped = getLevel(level);
    const auto row = std::find_if(playerRanking.begin(), playerRanking.end(),
                                  [capped](const Ranking_Data& r) { return r.Level == capped; });
    if (row == playerRanking.end()) {
        return std::nullopt;
    }
    const int total = LevelFunnelMgr::Instance()->TotalLevelCount();
    if (total > 0) {
        const int cycled = level % total;
        const auto source = std::find_if(playerRanking.begin(), playerRanking.end(),
                                         [cycled](const Ranking_Data& r) { return r.Level == cycled; });
        if (source != playerRanking.end()) {
            row->poster_type = source->poster_type;
        }
    }
    return *row;
}

PosterType LeadBoardManager::GetPosterTypeSequence(int n) const
{
    if (m_poseterTypeSequence.empty()) {
        Log::Error("LeadBoardManager->GetPosterTypeSequence: the table RankingConfig names no ballet");
        return PosterType::None;
    }
    const int count = static_cast<int>(m_poseterTypeSequence.size());
    const int index = ((n - 1) % count + count) % count;
    return m_poseterTypeSequence[static_cast<std::size_t>(index)];
}
