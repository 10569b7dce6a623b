/*
 * Turns the flat table of rows into stages whose level numbers run on without gaps. InitStages
 * makes one pass over the whole table and one over its loop rows, and hands on a last stage that
 * may still be open. GenerateNormalLevelStage continues or follows that stage with one more pass
 * over the loop rows per call, and CheckTable reports tables that cannot keep this going.
 */
#include "flow/LevelFunnelStageBuilder.h"

#include "engine/core/Format.h"

#include <utility>

namespace {
int RowCount(const LevelFunnelStage& stage) { return static_cast<int>(stage.m_stageLevelFunnels.size()); }
int NextLevel(const LevelFunnelStage& stage) { return stage.m_start + RowCount(stage); }

// An empty stage ends one level before it starts, so it holds no level and m_end + 1 is its own
// start.
LevelFunnelStage StageFrom(int start)
{
    LevelFunnelStage stage;
    stage.m_start = start;
    stage.m_end = start - 1;
    return stage;
}
}  // namespace

// Only a reference to the rows is kept, so the table must outlive the builder.
LevelFunnelStageBuilder::LevelFunnelStageBuilder(const std::vector<LevelFunnels_Data>& rows, PosterTypeOf posterTypeOf)
    : m_rows(rows), m_posterTypeOf(std::move(posterTypeOf))
{
}

bool LevelFunnelStageBuilder::IsShow(EGameType type) { return type >= EGameType::BigShowStart && type <= EGameType::BigShowEnd; }

// The last row must already be in place, since the end follows from the row count: start 11 with
// ten rows ends at 20. The end is set first because the poster choice depends on it.
void LevelFunnelStageBuilder::Close(LevelFunnelStage& stage, int stageNumber) const
{
    stage.m_end = NextLevel(stage) - 1;
    stage.m_posterType = m_posterTypeOf(stage.m_end, stageNumber);
}

std::deque<LevelFunnelStage> LevelFunnelStageBuilder::InitStages() const
{
    std::deque<LevelFunnelStage> stages;
    LevelFunnelStage open = StageFrom(1);
    for (const LevelFunnels_Data& row : m_rows) {
        open.m_stageLevelFunnels.push_back(row);
        // The open stage is empty when the third one closes, so from then on its count meets ten
        // exactly; before that a stage may grow longer.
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
        // Rows left over from the first pass stay in front: three of them need seven loop rows to
        // close the stage.
        open.m_stageLevelFunnels.push_back(m_rows[i]);
        if (RowCount(open) == StageSize) {
            open.m_loopLevel = true;
            Close(open, static_cast<int>(stages.size()) + 1);
            const int next = open.m_end + 1;
            stages.push_back(std::move(open));
            open = StageFrom(next);
        }
    }
    // The remainder becomes the last stage even when it has no rows, and GenerateNormalLevelStage
    // goes on from it.
    open.m_loopLevel = true;
    open.m_end = NextLevel(open) - 1;
    open.m_posterType = PosterType::None;
    stages.push_back(std::move(open));
    return stages;
}

bool LevelFunnelStageBuilder::GenerateNormalLevelStage(std::deque<LevelFunnelStage>& stages) const
{
    // back() below needs at least one stage.
    if (stages.empty()) {
        stages.push_back(StageFrom(1));
    }
    const std::size_t countBefore = stages.size();
    int stageNumber = static_cast<int>(countBefore);
    // A last stage short of ten rows is continued; its rows stay and new ones follow them.
    const bool lastIsFull = RowCount(stages.back()) == StageSize;
    LevelFunnelStage fresh = StageFrom(stages.back().m_end + 1);
    LevelFunnelStage* open = lastIsFull ? &fresh : &stages.back();
    const std::size_t continuedRows = lastIsFull ? 0 : stages.back().m_stageLevelFunnels.size();
    bool closedAny = false;
    // With 24 usable rows after a full stage, one call adds two stages and drops four rows; the
    // next call starts from the fifth row again.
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
        const int next = open->m_end + 1;
        if (open == &fresh) {
            // A deque's push_back keeps references to its elements valid, so pointers to earlier
            // stages still hold.
            stages.push_back(std::move(fresh));
        }
        fresh = StageFrom(next);
        open = &fresh;
    }
    // Rows that did not fill a stage are dropped, also those added to a continued stage that could
    // not close: otherwise its last level would no longer match its rows.
    if (open != &fresh) {
        open->m_stageLevelFunnels.resize(continuedRows);
    }
    return closedAny;
}

int LevelFunnelStageBuilder::CountLoopRows(EGameType lastTaken) const
{
    int count = 0;
    for (std::size_t i = FirstLoopRow; i < m_rows.size(); ++i) {
        count += m_rows[i].game_types <= lastTaken ? 1 : 0;
    }
    return count;
}

std::vector<std::string> LevelFunnelStageBuilder::CheckTable(const std::deque<LevelFunnelStage>& stages) const
{
    std::vector<std::string> faults;
    if (m_rows.empty()) {
        faults.emplace_back("the table has no rows");
        return faults;
    }
    // Uses the type limit of GenerateNormalLevelStage, so this is what one pass can take; a full
    // last stage needs ten such rows to be followed by another.
    const int loopRows = CountLoopRows(EGameType::Take_Photo);
    if (loopRows < StageSize) {
        faults.push_back(Format("only {0} rows of game types 0 to 4 from the fifth row on, fewer than {1}: no "
                                "level beyond the table can be built",
                                loopRows, StageSize));
    }
    // A stage still open with more than ten rows never reaches the size that closes it.
    if (!stages.empty() && RowCount(stages.back()) > StageSize) {
        faults.push_back(Format("the open stage from level {0} holds {1} rows and can never close",
                                stages.back().m_start, RowCount(stages.back())));
    }
    return faults;
}
