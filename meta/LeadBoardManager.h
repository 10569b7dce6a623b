#pragma once
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "services/config/Ranking.h"

#include <optional>
#include <vector>

// The generated local leaderboard's data: the ranking row of a level and the ballet of each stage
// of the level sequence.
class LeadBoardManager : public Nuvo::Core::Singleton::GeneralDefaultSingleton<LeadBoardManager>,
                         public Nuvo::Core::Singleton::ISingletonCreateHandler {
public:
    void OnSingletonCreated() override;

    // The row of the level, capped at the table's last row; beyond the level table it carries the
    // ballet of the cycled level. None when no row matches.
    [[nodiscard]] std::optional<Ranking_Data> GetRankingDataByLevel(int level);
    // The ballet of the n-th stage, counting from 1, cycling through the table's ballets.
    [[nodiscard]] PosterType GetPosterTypeSequence(int n) const;
    [[nodiscard]] int getLevel(int level) const;

private:
    // A copy of the table's rows: a lookup beyond the level table writes the cycled ballet into them.
    std::vector<Ranking_Data> playerRanking;
    std::vector<PosterType> m_poseterTypeSequence;
};
