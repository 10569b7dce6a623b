#pragma once
#include "engine/routine/Routine.h"
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "services/config/LeadboardUserName.h"
#include "services/config/Ranking.h"
#include "services/player/RankUserInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The local, generated leaderboard: the player's rank after each level comes from "RankingConfig";
// up to 24 rivals with names from "LeadboardUserInfo" and star totals near the player's own are made
// around it, with a gift row given once per ranking row. It also gives each stage of the level sequence its
// ballet, records the level replayed from the stage map and keeps the board last shown.
class LeadBoardManager : public Nuvo::Core::Singleton::GeneralDefaultSingleton<LeadBoardManager>,
                         public Nuvo::Core::Singleton::ISingletonCreateHandler {
public:
    static constexpr int MaxCout = 24;       // capacity of a generated board, the gift row aside
    static constexpr int BottomCount = 21;   // rivals at the player's rank and below
    static constexpr int TopCount = 3;       // rivals above the player, when there is room
    static inline const std::string RANKING_TABLE = "RankingConfig";
    static inline const std::string USER_NAME_TABLE = "LeadboardUserInfo";
    static inline const std::string PLAY_REPLAY_RANKING = "PlayReplayRanking";
    static inline const std::string RANK_GIFT_KEY = "leaderboard_rank_gift";
    static inline const std::string PLAYER_NAME = "YOU";
    static inline const std::string GIFT_NAME = "CROSS TO UNLOCK";

    void OnSingletonCreated() override;

    // The ranking row of a level, capped at the table's last row; beyond the level table it carries
    // the ballet of the cycled level. A copy: the loaded table never changes. None when no row
    // matches (level 0 and below).
    [[nodiscard]] std::optional<Ranking_Data> GetRankingDataByLevel(int level) const;
    // The ballet of the n-th stage (from 1), cycling through the table's ballets; None when the
    // table names none.
    [[nodiscard]] PosterType GetPosterTypeSequence(int n) const;
    [[nodiscard]] int getLevel(int level) const;  // the level capped at the row count
    [[nodiscard]] static int GetStarByLevel(int level);
    // The best stars of every level from 1 to the current one (a replay aside).
    [[nodiscard]] static int GetAllStars();

    [[nodiscard]] RankUserInfo GetPlayerRankInfos(int level) const;
    // The rivals, worst rank first, with the gift row when it is due. Sets PlayerSaveRanking.
    [[nodiscard]] std::vector<RankUserInfo> GetRankUserInfos(int level);
    // `count` rows of distinct ids in random order; none when the table has fewer distinct ids.
    [[nodiscard]] std::optional<std::vector<LeadboardUserName_Data>> getRandomNames(int count) const;

    // The generation steps.
    [[nodiscard]] static std::vector<int> CreateRanking(int rank);  // worst first
    [[nodiscard]] static std::vector<int> GetBottomRanking(int rank, int count);
    [[nodiscard]] static std::vector<int> GetTopRanking(int rank, int count);
    // One star total per rank of `ranks`, ascending: below `rank` they drift down from `allStars`,
    // above it up.
    [[nodiscard]] static std::vector<int> GetRandomStar(const std::vector<int>& ranks, int rank, int allStars);
    static void AddRewardInfo(std::vector<RankUserInfo>& list, const Ranking_Data& row);
    // A replay's rank: drawn from the stored replay rank toward the configured `rank`, and stored.
    int getPlayerRankReplayLevel(int level, int rank) const;

    [[nodiscard]] static bool IsCrossToUnlockGift(int level);  // the gift of the level's ranking row is still due
    static void SaveCrossToUnlockGift(int level);
    [[nodiscard]] static const std::vector<RankUserInfo>& TempRecordUserInfos();
    static void SaveTempUserInfos(std::vector<RankUserInfo> list);

    void SetReplayLevel(int level);
    void ResetReplayLevel() { RecordReplayLevel = -1; }

    // The level end's board: on a replay only when the level's stars changed.
    Routine LeadBoardUIPop();
    // Shows the board popup of the current level when its ranking row asks for it, and waits until
    // the popup has closed.
    Routine ShowStageUnlockUI();

    int PlayerSaveRanking = 0;   // the player's rank on the board last generated
    int RecordReplayLevel = -1;  // the level replayed from the stage map; -1 for none

private:
    [[nodiscard]] static std::string GiftKey(int level);

    std::shared_ptr<const LeadboardUserName> userNamePools;
    std::shared_ptr<const Ranking> playerRanking;
    std::vector<PosterType> m_poseterTypeSequence;
    int m_ReplayLevelStar = 0;
};
