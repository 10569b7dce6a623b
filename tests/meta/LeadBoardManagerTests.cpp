/*
 * Checks the leaderboard's rows, ranks, stars, names, gift rows and ballets by setting up a game
 * world and reading the LeadBoardManager singleton against it. Most tests first construct a
 * LevelWorld, which puts the player at a level and can replace config tables, then call
 * GetRankUserInfos. That call returns the rivals with the worst rank first and leaves the player's
 * own rank in PlayerSaveRanking. Gift flags and the replay rank are read back through Prefs.
 * Rivals are drawn from Random, so a test either seeds it or asserts ranges rather than exact
 * rows.
 */
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "flow/LevelManager.h"
#include "meta/LeadBoardManager.h"
#include "support/game/LevelWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Dereferences the singleton without a check, so the tests call it only once their world has been
// constructed.
LeadBoardManager& Board() { return *LeadBoardManager::Instance(); }

// Joins the rows in board order as "name/rank/stars ", so two boards compare equal only when the
// same rivals stand in the same places with the same stars.
std::string Names(const std::vector<RankUserInfo>& board)
{
    std::string names;
    for (const RankUserInfo& entry : board) {
        names += entry.Name + "/" + std::to_string(entry.Rank) + "/" + std::to_string(entry.Stars) + " ";
    }
    return names;
}

// A ranking table of `rows` levels ranked 100, 90, ... with the given ballet on every row.
std::string RankingTable(int rows, int posterType)
{
    std::string json = R"({"_datas":[)";
    for (int level = 1; level <= rows; ++level) {
        // The comma goes before each row but the first, which keeps the array valid JSON. The rank
        // is 110 - 10 * level: 100 for level 1, 60 for level 5, 30 for level 8. It would reach 0
        // at level 11, so keep `rows` at 10 or below.
        json += (level > 1 ? "," : "") + std::string(R"({"Level":)") + std::to_string(level) + R"(,"Ranking":)" +
                std::to_string(110 - 10 * level) + R"(,"Show":true,"poster_type":)" + std::to_string(posterType) + "}";
    }
    return json + "]}";
}

// `rows` name rows that share `distinct` ids between them.
std::string NameTable(int rows, int distinct)
{
    std::string json = R"({"_datas":[)";
    for (int i = 0; i < rows; ++i) {
        // Only the ids repeat, the names all differ: 40 rows over 10 ids give ids 0 to 9 four
        // times each, with names N0 to N39.
        json += (i > 0 ? "," : "") + std::string(R"({"id":)") + std::to_string(i % distinct) + R"(,"name":"N)" +
                std::to_string(i) + R"("})";
    }
    return json + "]}";
}

}  // namespace

TEST(LeadBoardManager, TheSameSeedMakesTheSameBoard)
{
    LevelWorld world(20);
    LevelWorld::SetBestStars(19, 2);
    Random::InitState(7);
    const std::string first = Names(Board().GetRankUserInfos(20));
    // Drawing the first board advanced the generator, so it has to be seeded again before the
    // second draw can match.
    Random::InitState(7);
    EXPECT_EQ(Names(Board().GetRankUserInfos(20)), first);
    Random::InitState(8);
    // A different seed must change the board. Without this check a board that ignored the
    // generator would pass too.
    EXPECT_NE(Names(Board().GetRankUserInfos(20)), first);
}

TEST(LeadBoardManager, RivalsSurroundThePlayerWithDistinctNamesAndRanksAndStarsThatFollowTheRanks)
{
    struct Case {
        int level;
        int rank;      // RankingConfig's rank of the level
        int topCount;  // rivals above the player
    };
    // Up to three rivals stand above the player, but no rank goes below 1: rank 5 leaves room for
    // 4, 3 and 2, while rank 2 leaves only rank 1.
    for (const Case& c : std::vector<Case>{{20, 426, 3}, {48, 5, 3}, {49, 2, 1}}) {
        LevelWorld world(c.level);
        LevelWorld::SetBestStars(c.level, 3);
        // The expected total is three stars for each level up to this one, so 60 at level 20.
        const int stars = 3 * c.level;
        const std::vector<RankUserInfo> board = Board().GetRankUserInfos(c.level);
        const std::string label = "level " + std::to_string(c.level) + ": " + Names(board);
        // An ASSERT, because front() and back() below need a board with rows. At level 20 the
        // ranks run from 446 down to 423, which is 24 rows.
        ASSERT_EQ(board.size(), static_cast<std::size_t>(LeadBoardManager::BottomCount + c.topCount)) << label;
        EXPECT_EQ(Board().PlayerSaveRanking, c.rank) << label;
        // The lower group spans 21 ranks, from twenty places behind the player up to the player's
        // own rank, which one rival shares.
        EXPECT_EQ(board.front().Rank, c.rank + 20) << label;
        EXPECT_EQ(board.back().Rank, c.rank - c.topCount) << label;
        std::set<std::string> names;
        for (std::size_t i = 0; i < board.size(); ++i) {
            const RankUserInfo& rival = board[i];
            EXPECT_FALSE(rival.Name.empty()) << label;
            EXPECT_FALSE(rival.Gift) << label;
            names.insert(rival.Name);
            if (i > 0) {
                EXPECT_EQ(rival.Rank, board[i - 1].Rank - 1) << "worst first, one rank apart: " << label;
                EXPECT_GE(rival.Stars, board[i - 1].Stars) << "a better rank never has fewer stars: " << label;
            }
            // The rival who shares the player's rank belongs to the lower group, so that row may
            // not have more stars than the player.
            if (rival.Rank >= c.rank) {
                EXPECT_GE(rival.Stars, stars - 5) << label;
                EXPECT_LE(rival.Stars, stars) << label;
            } else {
                EXPECT_GE(rival.Stars, stars) << label;
                EXPECT_LE(rival.Stars, stars + 3) << label;
            }
        }
        // The set drops repeated names, so the sizes match only when no two rivals share one.
        EXPECT_EQ(names.size(), board.size()) << label;

        // The player is not among the rows returned above and is fetched by a separate call.
        const RankUserInfo player = Board().GetPlayerRankInfos(c.level);
        EXPECT_EQ(player.Name, "YOU");
        EXPECT_EQ(player.Rank, c.rank) << label;
        EXPECT_EQ(player.Stars, stars) << label;
    }
}

TEST(LeadBoardManager, TheFirstRankHasNoRivalAbove)
{
    LevelWorld world(50);
    // The row of level 50 has a gift. Marking it as given keeps the gift row off the board, so the
    // 21 rows counted below are rivals only.
    LeadBoardManager::SaveCrossToUnlockGift(50);
    const std::vector<RankUserInfo> board = Board().GetRankUserInfos(50);
    ASSERT_EQ(board.size(), 21u);
    EXPECT_EQ(board.back().Rank, 1);
}

TEST(LeadBoardManager, RivalStarsStayNearThePlayersAndAtLeastOneAbove)
{
    // The second argument of GetRandomStar is the same rank 40 the ranking was created for. At
    // that rank the last three entries are the rivals above the player.
    const std::vector<int> ranks = LeadBoardManager::CreateRanking(40);
    // Many seeds are tried because a single draw could fall inside the limits by luck.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random::InitState(seed);
        // With 0 stars the lower group can only draw 0, while the three above draw 1 to 3. With 12
        // stars the limits are 7 to 12 and 12 to 15.
        for (const int stars : {0, 12}) {
            const std::vector<int> drawn = LeadBoardManager::GetRandomStar(ranks, 40, stars);
            ASSERT_EQ(drawn.size(), ranks.size());
            EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
            const auto top = std::vector<int>(drawn.end() - 3, drawn.end());
            for (const int t : top) {
                EXPECT_GE(t, std::max(stars, 1)) << "seed " << seed;
                EXPECT_LE(t, stars + 3) << "seed " << seed;
            }
            for (auto it = drawn.begin(); it != drawn.end() - 3; ++it) {
                EXPECT_GE(*it, std::max(stars - 5, 0)) << "seed " << seed;
                EXPECT_LE(*it, stars) << "seed " << seed;
            }
        }
    }
}

TEST(LeadBoardManager, AGiftRowSitsJustAboveTheNextRankOnceAndNeverOnAReplay)
{
    LevelWorld world(13);  // rank 608, with a gift
    const std::vector<RankUserInfo> board = Board().GetRankUserInfos(13);
    // Twenty-one rivals from rank 628 to 608, three above the player, and the gift row.
    ASSERT_EQ(board.size(), 25u);
    const auto gift = std::find_if(board.begin(), board.end(), [](const RankUserInfo& e) { return e.Gift; });
    ASSERT_NE(gift, board.end());
    EXPECT_EQ(gift->Name, "CROSS TO UNLOCK");
    EXPECT_EQ(gift->Rank, 608);
    EXPECT_TRUE(gift->Mark_Gift);
    EXPECT_EQ(gift->Stars, 0);
    // The gift is neither the first nor the last row, so both neighbours exist: ranks 628 to 609
    // fill indexes 0 to 19, the gift is at index 20 and the rival at rank 608 follows.
    EXPECT_EQ((gift - 1)->Rank, 609);
    EXPECT_EQ((gift + 1)->Rank, 608);

    LeadBoardManager::SaveCrossToUnlockGift(13);
    EXPECT_EQ(Prefs::GetInt("leaderboard_rank_gift13"), 1);
    EXPECT_EQ(Board().GetRankUserInfos(13).size(), 24u);

    // With the flag gone the gift would be due again, so its absence below can come only from the
    // replay.
    Prefs::DeleteKey("leaderboard_rank_gift13");
    world.SetLevel(20);
    world.Levels().ReplayLevel(13);
    EXPECT_EQ(Board().GetRankUserInfos(13).size(), 24u) << "a replay has no gift row";
}

// Past the table's last row every level shares that row, so its gift is given once, not once per
// level: the level that shows it closes it for all the levels after.
TEST(LeadBoardManager, TheGiftOfARowIsGivenOnceHoweverManyLevelsShareIt)
{
    const auto hasGift = [](const std::vector<RankUserInfo>& board) {
        return std::any_of(board.begin(), board.end(), [](const RankUserInfo& e) { return e.Gift; });
    };
    LevelWorld world(51);  // the table ends at level 50, whose row has a gift
    EXPECT_TRUE(LeadBoardManager::IsCrossToUnlockGift(51));
    EXPECT_TRUE(hasGift(Board().GetRankUserInfos(51)));
    LeadBoardManager::SaveCrossToUnlockGift(51);
    // Level 50 owns the last row and the later levels borrow it. The flag was saved through level
    // 51, so it has to close the gift for the owner as well.
    for (int level : {50, 51, 52, 90}) {
        world.SetLevel(level);
        EXPECT_FALSE(LeadBoardManager::IsCrossToUnlockGift(level)) << level;
        EXPECT_FALSE(hasGift(Board().GetRankUserInfos(level))) << level;
    }
    EXPECT_TRUE(LeadBoardManager::IsCrossToUnlockGift(43)) << "an earlier row keeps its own gift";
}

TEST(LeadBoardManager, AReplayRankMovesFromTheStoredRankTowardTheConfiguredOneAndIsStored)
{
    LevelWorld world(20);
    world.Levels().ReplayLevel(10);  // rank 694; level 9 has rank 724
    // The rank before the first replay is that of the level before, 724, so the replays move
    // within 724 down to 694.
    int previous = 724;
    for (int replay = 0; replay < 12; ++replay) {
        (void)Board().GetRankUserInfos(10);
        // Read after GetRankUserInfos, which is the call that moves the rank and stores it.
        const int rank = Board().PlayerSaveRanking;
        EXPECT_GT(rank, 694) << "replay " << replay;
        EXPECT_LE(rank, previous) << "replay " << replay;
        EXPECT_EQ(Prefs::GetInt("PlayReplayRanking"), rank);
        previous = rank;
    }
    // The loop also accepts a rank that stays put, so this checks that it moved at least once.
    EXPECT_LT(previous, 724);
}

TEST(LeadBoardManager, ReplayingLevelOneStartsFromItsOwnRank)
{
    LevelWorld world(5);
    world.Levels().ReplayLevel(1);
    const std::vector<RankUserInfo> board = Board().GetRankUserInfos(1);
    // There is no row for level 0 to start from, so the replay begins at level 1's configured
    // rank.
    EXPECT_EQ(Board().PlayerSaveRanking, 980);
    EXPECT_EQ(Prefs::GetInt("PlayReplayRanking"), 980);
    EXPECT_EQ(board.size(), 24u);
}

TEST(LeadBoardManager, ALookupNeverRewritesTheTableSoEachStageKeepsItsBallet)
{
    LevelWorld world(1);
    // Read before and after the lookup of level 51. If that lookup wrote its ballet into the
    // shared last row, the second read would give Giselle.
    ASSERT_EQ(Board().GetRankingDataByLevel(50)->poster_type, PosterType::Cinderella);
    const auto beyond = Board().GetRankingDataByLevel(51);  // the last row, with level 1's ballet
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->Level, 50);
    EXPECT_EQ(beyond->poster_type, PosterType::Giselle);
    EXPECT_EQ(Board().GetRankingDataByLevel(50)->poster_type, PosterType::Cinderella);
    // Level 63 lies in the seventh stage of ten levels. With five ballets in the cycle that wraps
    // round to the second one.
    EXPECT_EQ(Board().GetRankingDataByLevel(63)->poster_type, PosterType::SwanLake);
    EXPECT_FALSE(Board().GetRankingDataByLevel(0));
}

TEST(LeadBoardManager, StageBalletsCycleThroughTheTablesBallets)
{
    LevelWorld world(1);
    struct Case {
        int stage;
        PosterType ballet;
    };
    // The ballets repeat after five stages: stage 6 is back at the first and stage 8 at the third.
    for (const Case& c : std::vector<Case>{{1, PosterType::Giselle},
                                           {5, PosterType::Cinderella},
                                           {6, PosterType::Giselle},
                                           {8, PosterType::Romeo_Juliette}}) {
        EXPECT_EQ(Board().GetPosterTypeSequence(c.stage), c.ballet) << c.stage;
    }
}

TEST(LeadBoardManager, ATableWithoutBalletsGivesNone)
{
    // Every row has poster type 0, so there is no ballet to cycle through. The result is None with
    // an error in the log.
    LevelWorld world(1, {{"RankingConfig", RankingTable(5, 0)}});
    EXPECT_EQ(Board().GetPosterTypeSequence(1), PosterType::None);
    EXPECT_TRUE(world.World().Log().Contains(ELogLevel::Error, "LeadBoardManager->GetPosterTypeSequence"));
}

TEST(LeadBoardManager, AMissingRankingTableGivesNoRowAndNoBallet)
{
    TestWorld world;  // the fixture content has no ranking table
    EXPECT_EQ(Board().GetPosterTypeSequence(1), PosterType::None);
    EXPECT_FALSE(Board().GetRankingDataByLevel(1));
    EXPECT_TRUE(Board().GetRankUserInfos(1).empty());
}

TEST(LeadBoardManager, TooFewDistinctNamesGiveNamelessRivalsInsteadOfAnEndlessDraw)
{
    LevelWorld world(5, {{"RankingConfig", RankingTable(8, 1)}, {"LeadboardUserInfo", NameTable(40, 10)}});
    // Twenty-four names cannot be drawn from ten distinct ids, so the result is empty. A request
    // for exactly ten still succeeds.
    EXPECT_FALSE(Board().getRandomNames(24));
    ASSERT_TRUE(Board().getRandomNames(10));
    EXPECT_EQ(Board().getRandomNames(10)->size(), 10u);

    const std::vector<RankUserInfo> board = Board().GetRankUserInfos(5);
    // Level 5 has rank 110 - 50 = 60, so the board keeps its full 21 + 3 rows even though the
    // names are left blank.
    ASSERT_EQ(board.size(), 24u);
    for (const RankUserInfo& rival : board) {
        EXPECT_TRUE(rival.Name.empty());
    }
    EXPECT_TRUE(world.World().Log().Contains(ELogLevel::Error, "10 distinct names, 24 needed"));
}

TEST(LeadBoardManager, ALevelWithoutARowGivesAnEmptyBoardAndAPlayerWithoutRank)
{
    LevelWorld world(1);
    EXPECT_TRUE(Board().GetRankUserInfos(0).empty());
    // Read after the failed board request: a level without a row leaves rank 0.
    EXPECT_EQ(Board().PlayerSaveRanking, 0);
    EXPECT_EQ(Board().GetPlayerRankInfos(0).Rank, 0);
}
