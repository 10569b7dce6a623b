/*
 * Cuts the table rows into stages of consecutive levels and reuses part of the rows for levels
 * past the table. InitStages makes the starting list, GenerateNormalLevelStage completes its last
 * stage and appends more, and LoopStage works out a later stage by arithmetic without changing the
 * list. LoopStage needs a list that ends in a full stage, so the build comes first. Each closed
 * stage ends at m_start plus its row count minus one, and the next one starts right after it.
 */
#include "flow/LevelFunnelStageBuilder.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {
int RowCount(const LevelFunnelStage& stage) { return static_cast<int>(stage.m_stageLevelFunnels.size()); }
int NextLevel(const LevelFunnelStage& stage) { return stage.m_start + RowCount(stage); }

LevelFunnelStage StageFrom(int start)
{
    LevelFunnelStage stage;
    stage.m_start = start;
    // An empty stage ends one level before it starts, so it holds no level.
    stage.m_end = start - 1;
    return stage;
}
}  // namespace

LevelFunnelStageBuilder::LevelFunnelStageBuilder(const std::vector<LevelFunnels_Data>& rows, PosterTypeOf posterTypeOf)
    : m_rows(rows), m_posterTypeOf(std::move(posterTypeOf))
{
}

bool LevelFunnelStageBuilder::IsShow(EGameType type) { return type >= EGameType::BigShowStart && type <= EGameType::BigShowEnd; }

void LevelFunnelStageBuilder::Close(LevelFunnelStage& stage, int stageNumber) const
{
    // Set first because the poster is looked up by the last level. Ten rows from level 41 end at
    // 50.
    stage.m_end = NextLevel(stage) - 1;
    stage.m_posterType = m_posterTypeOf(stage.m_end, stageNumber);
}

std::deque<LevelFunnelStage> LevelFunnelStageBuilder::InitStages() const
{
    std::deque<LevelFunnelStage> stages;
    LevelFunnelStage open = StageFrom(1);
    for (const LevelFunnels_Data& row : m_rows) {
        open.m_stageLevelFunnels.push_back(row);
        // Until three stages are closed, only a show ends one, whatever its length; from the
        // fourth on, the tenth row does so too.
        const bool fullAfterThreeStages = stages.size() >= 3 && RowCount(open) == StageSize;
        if (IsShow(row.game_types) || fullAfterThreeStages) {
            open.m_loopLevel = false;
            Close(open, static_cast<int>(stages.size()) + 1);
            const int next = open.m_end + 1;
            stages.push_back(std::move(open));
            open = StageFrom(next);
        }
    }
    // Photoshoots are left out of the loop stages built at start-up.
    for (std::size_t i = FirstLoopRow; i < m_rows.size(); ++i) {
        if (m_rows[i].game_types > EGameType::Dance) {
            continue;
        }
        // Rows left open by the first pass stay in front: with four left over, six loop rows
        // complete the stage.
        open.m_stageLevelFunnels.push_back(m_rows[i]);
        if (RowCount(open) == StageSize) {
            open.m_loopLevel = true;
            Close(open, static_cast<int>(stages.size()) + 1);
            const int next = open.m_end + 1;
            stages.push_back(std::move(open));
            open = StageFrom(next);
        }
    }
    // Stored even when short or empty, so the list always has a last stage for
    // GenerateNormalLevelStage to continue.
    open.m_loopLevel = true;
    open.m_end = NextLevel(open) - 1;
    open.m_posterType = PosterType::None;
    stages.push_back(std::move(open));
    return stages;
}

bool LevelFunnelStageBuilder::GenerateNormalLevelStage(std::deque<LevelFunnelStage>& stages) const
{
    if (stages.empty()) {
        stages.push_back(StageFrom(1));
    }
    const std::size_t countBefore = stages.size();
    int stageNumber = static_cast<int>(countBefore);
    // A last stage short of ten rows is continued; its rows stay and new ones follow them.
    const bool lastIsFull = RowCount(stages.back()) == StageSize;
    LevelFunnelStage fresh = StageFrom(stages.back().m_end + 1);
    // A continued stage already sits in the deque and is closed in place; only the local one has
    // to be pushed.
    LevelFunnelStage* open = lastIsFull ? &fresh : &stages.back();
    const std::size_t continuedRows = lastIsFull ? 0 : stages.back().m_stageLevelFunnels.size();
    bool closedAny = false;
    for (std::size_t i = FirstLoopRow; i < m_rows.size(); ++i) {
        if (m_rows[i].game_types > EGameType::Take_Photo) {
            continue;
        }
        open->m_stageLevelFunnels.push_back(m_rows[i]);
        if (RowCount(*open) != StageSize) {
            continue;
        }
        open->m_loopLevel = true;
        Close(*open, stageNumber++);
        closedAny = true;
        // Taken before the move, after which fresh is not read until it is assigned again.
        const int next = open->m_end + 1;
        if (open == &fresh) {
            stages.push_back(std::move(fresh));
        }
        fresh = StageFrom(next);
        open = &fresh;
    }
    // Rows that did not fill a stage are dropped, also those added to a continued stage that could
    // not close: otherwise its last level would no longer match its rows.
    if (open != &fresh) {
        // Four stored rows plus three added ones shrink back to four, which fits the m_end that
        // was never updated.
        open->m_stageLevelFunnels.resize(continuedRows);
    }
    return closedAny;
}

bool LevelFunnelStageBuilder::EndsInFullStage(const std::deque<LevelFunnelStage>& stages)
{
    return !stages.empty() && RowCount(stages.back()) == StageSize;
}

std::vector<const LevelFunnels_Data*> LevelFunnelStageBuilder::OnDemandRows() const
{
    std::vector<const LevelFunnels_Data*> taken;
    for (std::size_t i = FirstLoopRow; i < m_rows.size(); ++i) {
        if (m_rows[i].game_types <= EGameType::Take_Photo) {
            taken.push_back(&m_rows[i]);
        }
    }
    return taken;
}

std::optional<LevelFunnelStage> LevelFunnelStageBuilder::LoopStage(const std::deque<LevelFunnelStage>& stages,
                                                                   std::size_t index) const
{
    // The first test also rejects an empty list, which makes stages.back() below valid.
    if (!EndsInFullStage(stages) || index < stages.size()) {
        return std::nullopt;
    }
    // Each build starts a fresh stage and walks the taken rows from the first, closing one stage
    // per ten rows and dropping the rest, so build after build holds the same stages.
    const std::vector<const LevelFunnels_Data*> taken = OnDemandRows();
    const std::size_t perBuild = taken.size() / StageSize;
    const std::size_t after = index - stages.size();
    // Computed in 64 bits because ten times a large index overflows an int. A stage whose last
    // level would pass the int limit is not built.
    const std::int64_t start = std::int64_t{stages.back().m_end} + 1 + std::int64_t{StageSize} * static_cast<std::int64_t>(after);
    if (perBuild == 0 || start + StageSize - 1 > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    LevelFunnelStage stage = StageFrom(static_cast<int>(start));
    // With 8 stored stages ending at level 75 and 27 taken rows, perBuild is 2. Index 11 gives
    // after = 3 and start = 106, and 3 % 2 = 1 selects taken rows 10 to 19.
    const std::size_t first = (after % perBuild) * StageSize;
    for (std::size_t k = first; k < first + StageSize; ++k) {
        stage.m_stageLevelFunnels.push_back(*taken[k]);
    }
    stage.m_loopLevel = true;
    // A build numbers the first stage it closes by the count of stages before it: its own index.
    Close(stage, static_cast<int>(std::min<std::size_t>(index, std::numeric_limits<int>::max())));
    return stage;
}

// Requires a non-empty list and a level past its last m_end. With 8 stages ending at level 75,
// level 105 gives 29 / 10 = 2 and so index 10, while level 106 gives index 11.
std::size_t LevelFunnelStageBuilder::LoopStageIndexOf(const std::deque<LevelFunnelStage>& stages, int level)
{
    const std::int64_t beyond = std::int64_t{level} - stages.back().m_end - 1;
    return stages.size() + static_cast<std::size_t>(beyond / StageSize);
}

int LevelFunnelStageBuilder::CountLoopRows(EGameType lastTaken) const
{
    int count = 0;
    for (std::size_t i = FirstLoopRow; i < m_rows.size(); ++i) {
        // With Take_Photo as the limit this counts the rows OnDemandRows collects, so the start
        // row and comparison must stay alike in both.
        count += m_rows[i].game_types <= lastTaken ? 1 : 0;
    }
    return count;
}

std::vector<std::string> LevelFunnelStageBuilder::CheckTable(const std::deque<LevelFunnelStage>& stages) const
{
    std::vector<std::string> faults;
    if (m_rows.empty()) {
        faults.emplace_back("the table has no rows");
        // Returning here reports an empty table once, not also as having too few loop rows.
        return faults;
    }
    const int loopRows = CountLoopRows(EGameType::Take_Photo);
    if (loopRows < StageSize) {
        faults.push_back(Format("only {0} rows of game types 0 to 4 from the fifth row on, fewer than {1}: no "
                                "level beyond the table can be built",
                                loopRows, StageSize));
    }
    // A stage still open with more than ten rows never reaches the size that closes it.
    if (!stages.empty() && RowCount(stages.back()) > StageSize) {
        // This arises when the first pass closed fewer than three stages and no show follows,
        // since size does not close a stage there.
        faults.push_back(Format("the open stage from level {0} holds {1} rows and can never close",
                                stages.back().m_start, RowCount(stages.back())));
    }
    return faults;
}
