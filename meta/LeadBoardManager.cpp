/*
 * Makes up the leaderboard for a level and decides when its popup appears. GetRankUserInfos finds
 * the level's ranking row, fixes the player's rank in PlayerSaveRanking and builds rivals around
 * it, with random names and with stars near the player's total; GetPlayerRankInfos then describes
 * the player with that same rank, so it belongs after it. Both tables are loaded in
 * OnSingletonCreated and may be missing. For a replay, SetReplayLevel has to run before the level
 * is played, because LeadBoardUIPop compares the stars kept there with the stars afterwards.
 */
#include "meta/LeadBoardManager.h"

#include "engine/core/Format.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelFunnelStage.h"
#include "flow/LevelManager.h"
#include "meta/LeaderBoardPup.h"
#include "services/config/GLDCfgMgr.h"
#include "services/player/PlayerDataMgr.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>

namespace {
bool IsReplay()
{
    LevelManager* levels = LevelManager::Instance();
    return levels != nullptr && levels->IsReplay();
}

int TotalLevelCount()
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    // 0 stands for an unknown count; GetRankingDataByLevel tests for it before it divides.
    return funnel != nullptr ? funnel->TotalLevelCount() : 0;
}

const Ranking_Data* FindRow(const Ranking& table, int level)
{
    // The first row with the level wins. The returned pointer leads into the table's own rows, so
    // it holds just as long as the table lives unchanged.
    const auto row = std::find_if(table._datas.begin(), table._datas.end(),
                                  [level](const Ranking_Data& r) { return r.Level == level; });
    return row != table._datas.end() ? &*row : nullptr;
}

// Rivals below the player lose a star now and then, never more than five in all; rivals above gain
// one now and then, never more than three, and always show at least one.
int DriftDown(int stars, int allStars)
{
    // The draw is 0 to 9 and a star is lost on 6 to 9, four times in ten. With allStars 20 the
    // floor is 15; with 3 it is 0, so the result never goes negative.
    const int next = Random::Range(0, 10) > 5 ? stars - 1 : stars;
    return std::max(next, std::max(allStars - 5, 0));
}

int DriftUp(int stars, int allStars)
{
    // A star is gained on 4 to 9, six times in ten. With allStars 20 the ceiling is 23. For a
    // player with 0 stars, a draw without gain is raised from 0 to 1.
    const int next = std::min(Random::Range(0, 10) > 3 ? stars + 1 : stars, allStars + 3);
    return next == 0 ? 1 : next;
}
}  // namespace

void LeadBoardManager::OnSingletonCreated()
{
    userNamePools = GLDCfgMgr::Instance().GetConfigData<LeadboardUserName>(USER_NAME_TABLE);
    playerRanking = GLDCfgMgr::Instance().GetConfigData<Ranking>(RANKING_TABLE);
    // Without the ranking table the poster sequence stays empty and row lookups find nothing.
    if (!playerRanking) {
        return;
    }
    for (const Ranking_Data& row : playerRanking->_datas) {
        // Keeps the poster types in the order they first appear, once each and without None: rows
        // A, B, A, None give A, B.
        const bool known = std::find(m_poseterTypeSequence.begin(), m_poseterTypeSequence.end(), row.poster_type) !=
                           m_poseterTypeSequence.end();
        if (row.poster_type != PosterType::None && !known) {
            m_poseterTypeSequence.push_back(row.poster_type);
        }
    }
}

int LeadBoardManager::getLevel(int level) const
{
    const int rows = playerRanking ? static_cast<int>(playerRanking->_datas.size()) : 0;
    // Levels past the table fall back on its last row: with 50 rows, level 73 becomes 50. This
    // relies on the rows being numbered from 1 without gaps. With no table the result is at most
    // 0.
    return std::min(level, rows);
}

std::optional<Ranking_Data> LeadBoardManager::GetRankingDataByLevel(int level) const
{
    if (!playerRanking) {
        return std::nullopt;
    }
    const Ranking_Data* found = FindRow(*playerRanking, getLevel(level));
    if (found == nullptr) {
        return std::nullopt;
    }
    // A copy, so that changing poster_type below leaves the loaded table as it is.
    Ranking_Data row = *found;
    const int total = TotalLevelCount();
    if (total > 0) {
        // The poster repeats with the cycle of levels while the rest of the row does not: with 30
        // levels, level 32 takes the poster_type of row 2. If no row has the remainder as its
        // level, the row keeps its own.
        if (const Ranking_Data* cycled = FindRow(*playerRanking, level % total)) {
            row.poster_type = cycled->poster_type;
        }
    }
    return row;
}

PosterType LeadBoardManager::GetPosterTypeSequence(int n) const
{
    if (m_poseterTypeSequence.empty()) {
        Log::Error("LeadBoardManager->GetPosterTypeSequence: no row of " + RANKING_TABLE + " names a ballet");
        return PosterType::None;
    }
    const int count = static_cast<int>(m_poseterTypeSequence.size());
    // n counts from 1 and wraps both ways. With 3 types, n = 4 gives 3 % 3 = 0, the first type,
    // and n = 0 gives (-1 + 3) % 3 = 2, the last. Adding count is needed because % keeps the sign
    // of a negative number.
    const int index = ((n - 1) % count + count) % count;
    return m_poseterTypeSequence[static_cast<std::size_t>(index)];
}

int LeadBoardManager::GetStarByLevel(int level) { return LevelFunnelStage::GetBestStars(level); }

int LeadBoardManager::GetAllStars()
{
    LevelManager* levels = LevelManager::Instance();
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    if (levels == nullptr || funnel == nullptr) {
        return 0;
    }
    // Every level up to the current one lies in a stage, so the sum runs over the saved stars
    // themselves rather than over stages, which are not all built.
    const std::int64_t stars = LevelFunnelStage::SumBestStars(1, levels->StageUnlockLevel());
    // Summed in 64 bits and cut to the int maximum, so a huge total cannot turn into a wrong or
    // negative number.
    return static_cast<int>(std::min<std::int64_t>(stars, std::numeric_limits<int>::max()));
}

RankUserInfo LeadBoardManager::GetPlayerRankInfos(int level) const
{
    RankUserInfo player;
    player.Name = PLAYER_NAME;
    player.Stars = GetAllStars();
    const auto row = GetRankingDataByLevel(level);
    if (!row) {
        Log::Warning(Format("LeadBoardManager->GetPlayerRankInfos: no ranking row for level {0}", level));
        player.Rank = PlayerSaveRanking;
        return player;
    }
    // 0 means no rank has been fixed, and the row's own is used. A non-zero value wins even if it
    // was set for another level, so GetRankUserInfos has to run for this level first.
    player.Rank = PlayerSaveRanking != 0 ? PlayerSaveRanking : row->Ranking;
    player.Title = row->title;
    player.TxtDesc = row->txt_desc;
    return player;
}

std::vector<RankUserInfo> LeadBoardManager::GetRankUserInfos(int level)
{
    const auto row = GetRankingDataByLevel(level);
    if (!row) {
        Log::Warning(Format("LeadBoardManager->GetRankUserInfos: no ranking row for level {0}", level));
        // Cleared so that GetPlayerRankInfos does not report the rank of an earlier level.
        PlayerSaveRanking = 0;
        return {};
    }
    const bool replay = IsReplay();
    PlayerSaveRanking = replay ? getPlayerRankReplayLevel(level, row->Ranking) : row->Ranking;

    // The lists share one index: ranks run from the largest number down and stars from the fewest
    // up, so the best rank gets the most stars. Sorting just one of them differently would break
    // the pairing.
    const std::vector<int> ranks = CreateRanking(PlayerSaveRanking);
    const std::vector<int> stars = GetRandomStar(ranks, PlayerSaveRanking, GetAllStars());
    const auto names = getRandomNames(static_cast<int>(ranks.size()));
    std::vector<RankUserInfo> rivals;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        RankUserInfo rival;
        // With too few names to draw from, the board is still built, with empty names.
        rival.Name = names ? (*names)[i].name : std::string();
        rival.Rank = ranks[i];
        rival.Stars = stars[i];
        rivals.push_back(std::move(rival));
    }
    // The gift row is added in normal play while the gift is not marked as taken. A replay has a
    // drawn rank, around which the row's own rank may not be listed.
    if (!replay && IsCrossToUnlockGift(level) && row->Gift) {
        AddRewardInfo(rivals, *row);
    }
    return rivals;
}

std::optional<std::vector<LeadboardUserName_Data>> LeadBoardManager::getRandomNames(int count) const
{
    // Takes the place of a missing table's rows, so no ids are counted and a request for one or
    // more names ends in the error below.
    const std::vector<LeadboardUserName_Data> empty;
    const auto& rows = userNamePools ? userNamePools->_datas : empty;
    std::set<int> distinctIds;
    for (const LeadboardUserName_Data& row : rows) {
        distinctIds.insert(row.id);
    }
    // Drawing until `count` distinct ids are held would never end with fewer to draw from.
    if (static_cast<int>(distinctIds.size()) < count) {
        Log::Error(Format("LeadBoardManager->getRandomNames: {0} holds {1} distinct names, {2} needed",
                          USER_NAME_TABLE, distinctIds.size(), count));
        return std::nullopt;
    }
    std::vector<LeadboardUserName_Data> names;
    std::set<int> chosen;
    while (static_cast<int>(names.size()) < count) {
        const LeadboardUserName_Data& row = rows[static_cast<std::size_t>(Random::Range(0, static_cast<int>(rows.size())))];
        // insert reports false for an id already drawn. That draw is thrown away and repeated, so
        // the names are distinct by id even if the table repeats one.
        if (chosen.insert(row.id).second) {
            names.push_back(row);
        }
    }
    return names;
}

std::vector<int> LeadBoardManager::GetBottomRanking(int rank, int count)
{
    std::vector<int> ranks;
    // Starts at rank itself: rank 10 and count 3 give 10, 11, 12.
    for (int i = 0; i < count; ++i) {
        ranks.push_back(rank + i);
    }
    return ranks;
}

std::vector<int> LeadBoardManager::GetTopRanking(int rank, int count)
{
    std::vector<int> ranks;
    // Stops at rank 1, so the list can be shorter than count: rank 3 and count 5 give just 2 and
    // 1, and rank 1 gives an empty list.
    for (int i = 1; i <= count && rank - i > 0; ++i) {
        ranks.push_back(rank - i);
    }
    return ranks;
}

std::vector<int> LeadBoardManager::CreateRanking(int rank)
{
    std::vector<int> ranks = GetBottomRanking(rank, BottomCount);
    const std::vector<int> top = GetTopRanking(rank, TopCount);
    ranks.insert(ranks.end(), top.begin(), top.end());
    // Puts the worst rank first, which is the order GetRandomStar and AddRewardInfo build on. No
    // rank appears twice, since one part starts at rank and the other at rank - 1.
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    return ranks;
}

std::vector<int> LeadBoardManager::GetRandomStar(const std::vector<int>& ranks, int rank, int allStars)
{
    std::vector<int> stars;
    int bottom = allStars;
    int top = allStars;
    for (const int r : ranks) {
        // Two separate walks start from the player's total, and each draw continues from the one
        // before. The entry at the player's own rank belongs to the lower walk.
        if (r >= rank) {
            bottom = DriftDown(bottom, allStars);
            stars.push_back(bottom);
        } else {
            top = DriftUp(top, allStars);
            stars.push_back(top);
        }
    }
    // The lower walk falls while the ranks approach the player, so its values come out in the
    // wrong order. If ranks 12, 11, 10 drew 20, 19, 19, sorting makes them 19, 19, 20.
    std::sort(stars.begin(), stars.end());
    return stars;
}

void LeadBoardManager::AddRewardInfo(std::vector<RankUserInfo>& list, const Ranking_Data& row)
{
    // The list runs from the worst rank to the best, so the gift goes right after the entry one
    // rank below it: for Ranking 10 it lands between ranks 11 and 10.
    const auto below = std::find_if(list.begin(), list.end(),
                                    [&row](const RankUserInfo& e) { return e.Rank == row.Ranking + 1; });
    if (below == list.end()) {
        Log::Warning(Format("LeadBoardManager->AddRewardInfo: no entry at rank {0} to place the gift after", row.Ranking + 1));
        return;
    }
    RankUserInfo gift;
    gift.Name = GIFT_NAME;
    gift.Rank = row.Ranking;
    gift.Gift = true;
    gift.Mark_Gift = true;
    list.insert(below + 1, std::move(gift));
}

int LeadBoardManager::getPlayerRankReplayLevel(int level, int rank) const
{
    // Level 1 has no level before it: its own rank is the start.
    const auto previous = GetRankingDataByLevel(level - 1);
    // One key serves all levels, so the previous level's rank is the start just until a value has
    // been stored.
    const int stored = Prefs::GetInt(PLAY_REPLAY_RANKING, previous ? previous->Ranking : rank);
    // The engine's range keeps the first bound and drops the second in either order.
    const int replayRank = Random::Range(stored, rank);
    // Each draw is the start of the next, so replays move the player toward rank without reaching
    // it: from 20 with rank 15 the draw is 16 to 20, and after a 17 it is 16 or 17.
    Prefs::SetInt(PLAY_REPLAY_RANKING, replayRank);
    return replayRank;
}

// One key per ranking row: every level past the table's end shares its last row, and its gift.
std::string LeadBoardManager::GiftKey(int level) { return RANK_GIFT_KEY + std::to_string(Instance()->getLevel(level)); }

// A key that was never written reads as 0, so the gift stays open until SaveCrossToUnlockGift
// stores 1.
bool LeadBoardManager::IsCrossToUnlockGift(int level) { return Prefs::GetInt(GiftKey(level), 0) == 0; }

void LeadBoardManager::SaveCrossToUnlockGift(int level) { Prefs::SetInt(GiftKey(level), 1); }

const std::vector<RankUserInfo>& LeadBoardManager::TempRecordUserInfos()
{
    return PlayerDataMgr::Instance()->GetRankingSaveDatas();
}

void LeadBoardManager::SaveTempUserInfos(std::vector<RankUserInfo> list)
{
    PlayerDataMgr::Instance()->SaveRankingSaveDatas(std::move(list));
}

void LeadBoardManager::SetReplayLevel(int level)
{
    m_ReplayLevelStar = GetStarByLevel(level);
    RecordReplayLevel = level;
}

Routine LeadBoardManager::LeadBoardUIPop()
{
    if (IsReplay()) {
        const int starsNow = GetStarByLevel(LevelManager::CurLevelOr(0));
        Log::Error(Format("--replay before----{0}", m_ReplayLevelStar));
        Log::Error(Format("--replay after----{0}", starsNow));
        // A replay that leaves the stars at 0 or unchanged ends without the popup: 2 before and 2
        // now stops here, 2 before and 3 now goes on.
        if (starsNow == 0 || starsNow == m_ReplayLevelStar) {
            co_return;
        }
    }
    co_await ShowStageUnlockUI();
}

Routine LeadBoardManager::ShowStageUnlockUI()
{
    const auto row = GetRankingDataByLevel(LevelManager::CurLevelOr(0));
    if (!row || !row->Show) {
        // The ways out without a popup also wait a frame.
        co_await WaitFrame();
        co_return;
    }
    GameMainUIManager* menu = GameMainUIManager::Instance();
    LeaderBoardPup* shown = menu != nullptr ? menu->LeadboardUI() : nullptr;
    if (shown == nullptr) {
        Log::Error("LeadBoardManager->ShowStageUnlockUI: there is no leaderboard popup to show");
        co_await WaitFrame();
        co_return;
    }
    // The wait below watches this handle instead of the raw pointer, which must not be used once
    // the popup is destroyed; the handle then tests false.
    const Handle<LeaderBoardPup> popup(shown);
    // The popup hosts its own sequence, so the sequence ends with it.
    if (!shown->StartRoutine(shown->GetUpdateLeaderBoard())) {
        Log::Error("LeadBoardManager->ShowStageUnlockUI: the leaderboard popup could not start");
        // Without its sequence nothing here would close the popup, and the wait below would not
        // end.
        Object::Destroy(shown->GetGameObject());
    }
    // A local of the coroutine with its own copy of the handle, so it outlives the suspension in
    // WaitUntil.
    const auto closed = [popup] { return !popup; };
    co_await WaitUntil(closed);
    co_await WaitFrame();
}
