#pragma once
#include "flow/LevelFunnelStage.h"

#include <deque>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Cuts the level table into stages. The start-up pass closes a stage after every show row, and
// after ten rows once three stages have closed; then loop stages of ten rows are taken again from
// the table's fifth row on. Levels beyond those come from stages built on demand.
class LevelFunnelStageBuilder {
public:
    static constexpr int StageSize = 10;    // rows of a full loop stage
    static constexpr int FirstLoopRow = 4;  // loop stages take rows from the fifth row on

    // The ballet of a closed stage: its last level and its number in the count the build uses.
    using PosterTypeOf = std::function<PosterType(int endLevel, int stageNumber)>;

    LevelFunnelStageBuilder(const std::vector<LevelFunnels_Data>& rows, PosterTypeOf posterTypeOf);

    [[nodiscard]] std::deque<LevelFunnelStage> InitStages() const;

    // Adds the next loop stages after the last full one. Returns false, changing nothing, when the
    // table cannot close another stage.
    bool GenerateNormalLevelStage(std::deque<LevelFunnelStage>& stages) const;

    // Whether `stages` end in a full stage, as they do once an on-demand build ran: from there on
    // every build adds the same stages again, so any later stage can be computed instead of built.
    [[nodiscard]] static bool EndsInFullStage(const std::deque<LevelFunnelStage>& stages);
    // The stage at `index` (at or after stages.size()) of the builds that would follow `stages`,
    // which must end in a full stage; computed in the same time and memory at any index. None when
    // the table cannot build it.
    [[nodiscard]] std::optional<LevelFunnelStage> LoopStage(const std::deque<LevelFunnelStage>& stages,
                                                            std::size_t index) const;
    // The index LoopStage needs for a level beyond the last of `stages`.
    [[nodiscard]] static std::size_t LoopStageIndexOf(const std::deque<LevelFunnelStage>& stages, int level);

    // The table's faults that stop the sequence from going on forever; empty when there are none.
    [[nodiscard]] std::vector<std::string> CheckTable(const std::deque<LevelFunnelStage>& stages) const;

    [[nodiscard]] static bool IsShow(EGameType type);

private:
    [[nodiscard]] int CountLoopRows(EGameType lastTaken) const;
    [[nodiscard]] std::vector<const LevelFunnels_Data*> OnDemandRows() const;
    void Close(LevelFunnelStage& stage, int stageNumber) const;

    const std::vector<LevelFunnels_Data>& m_rows;
    PosterTypeOf m_posterTypeOf;
};
