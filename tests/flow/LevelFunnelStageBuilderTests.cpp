#include "TestWorld.h"
#include "flow/LevelFunnelStageBuilder.h"
#include "services/config/GLDCfgMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr EGameType P = EGameType::Pose;
constexpr EGameType Photo = EGameType::Take_Photo;
constexpr EGameType Show = EGameType::Giselle;

// Each row's `level` is its table row number, so a stage's rows can be traced back to the table.
std::vector<LevelFunnels_Data> Table(const std::vector<EGameType>& types)
{
    std::vector<LevelFunnels_Data> rows;
    for (std::size_t i = 0; i < types.size(); ++i) {
        LevelFunnels_Data row;
        row.level = static_cast<int>(i) + 1;
        row.game_types = types[i];
        rows.push_back(row);
    }
    return rows;
}

std::vector<EGameType> Repeat(EGameType type, int count) { return std::vector<EGameType>(static_cast<std::size_t>(count), type); }

std::vector<EGameType> Concat(std::initializer_list<std::vector<EGameType>> parts)
{
    std::vector<EGameType> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct PosterCall {
    int endLevel;
    int stageNumber;
    bool operator==(const PosterCall&) const = default;
};

// Records what the builder asks and answers Nutcracker, so a stage that asked is told apart.
struct PosterSpy {
    std::vector<PosterCall> calls;
    LevelFunnelStageBuilder::PosterTypeOf Fn()
    {
        return [this](int endLevel, int stageNumber) {
            calls.push_back({endLevel, stageNumber});
            return PosterType::Nutcracker;
        };
    }
};

std::string Ranges(const std::deque<LevelFunnelStage>& stages)
{
    std::string text;
    for (const auto& s : stages) {
        text += std::to_string(s.m_start) + "-" + std::to_string(s.m_end) + (s.m_loopLevel ? "L" : "") + " ";
    }
    return text;
}

std::vector<int> RowNumbers(const LevelFunnelStage& stage)
{
    std::vector<int> numbers;
    for (const auto& row : stage.m_stageLevelFunnels) {
        numbers.push_back(row.level);
    }
    return numbers;
}

// Every stage plays consecutive levels, adjacent to the one before, starting at level 1.
void ExpectConsecutive(const std::deque<LevelFunnelStage>& stages)
{
    int next = 1;
    for (const auto& s : stages) {
        ASSERT_EQ(s.m_start, next) << Ranges(stages);
        ASSERT_EQ(s.m_end - s.m_start + 1, static_cast<int>(s.m_stageLevelFunnels.size())) << Ranges(stages);
        next = s.m_end + 1;
    }
}

}  // namespace

TEST(LevelFunnelStageBuilder, StartUpStagesCloseAtShowsThenAtTenRowsAfterThreeStages)
{
    struct Case {
        const char* name;
        std::vector<EGameType> types;
        std::string ranges;
    };
    const std::vector<Case> cases{
        // Fewer than three stages closed: thirty pose rows do not close a stage; the next show does.
        {"show after three rows", Concat({Repeat(P, 3), {Show}, Repeat(P, 30), {Show}}),
         "1-4 5-35 36-45L 46-55L 56-65L 66-65L "},
        // Three stages closed: ten rows close the fourth.
        {"ten rows after three shows", Concat({{Show, Show, Show}, Repeat(P, 10), Repeat(Photo, 1)}),
         "1-1 2-2 3-3 4-13 14-23L 24-23L "},
        {"a show as the first row", Concat({{Show}, Repeat(P, 2)}), "1-1 2-3L "},
    };
    for (const auto& c : cases) {
        const auto rows = Table(c.types);
        PosterSpy posters;
        const auto stages = LevelFunnelStageBuilder(rows, posters.Fn()).InitStages();
        EXPECT_EQ(Ranges(stages), c.ranges) << c.name;
        ExpectConsecutive(stages);
    }
}

TEST(LevelFunnelStageBuilder, StartUpLoopStagesSkipPhotoshootsAndAskPostersByStagesClosedSoFar)
{
    // 1P 2P 3P 4Show 5P 6Show 7P 8Show 9-18P: four first-pass stages, then the loop pass takes the
    // rows 5, 7 and 9 to 16 (a photoshoot at 17 is left out), leaving 18 open.
    auto types = Concat({Repeat(P, 3), {Show, P, Show, P, Show}, Repeat(P, 8), {Photo, P}});
    const auto rows = Table(types);
    PosterSpy posters;
    const auto stages = LevelFunnelStageBuilder(rows, posters.Fn()).InitStages();

    EXPECT_EQ(Ranges(stages), "1-4 5-6 7-8 9-18 19-28L 29-29L ");
    ExpectConsecutive(stages);
    EXPECT_EQ(RowNumbers(stages[4]), (std::vector<int>{5, 7, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(RowNumbers(stages[5]), std::vector<int>{18});
    EXPECT_EQ(posters.calls, (std::vector<PosterCall>{{4, 1}, {6, 2}, {8, 3}, {18, 4}, {28, 5}}));
    EXPECT_EQ(stages[4].m_posterType, PosterType::Nutcracker);
    EXPECT_EQ(stages[5].m_posterType, PosterType::None) << "the open stage asks for no ballet";
}

TEST(LevelFunnelStageBuilder, OnDemandBuildContinuesTheOpenStageTakesPhotoshootsAndDropsPartialStages)
{
    // Loop rows from the fifth row on: 5P 6Photo 7P ... 24 rows of types 0 to 4 in all.
    auto types = Concat({{Show, Show, Show, P}, Repeat(P, 1), {Photo}, Repeat(P, 22)});
    const auto rows = Table(types);
    PosterSpy posters;
    LevelFunnelStageBuilder builder(rows, posters.Fn());
    auto stages = builder.InitStages();
    // Start-up: 1, 2, 3, then ten-row stages 4-13 and 14-23 with 24-28 left open; the loop pass
    // takes 23 rows (the photoshoot left out): five close 24-33, ten make 34-43, eight stay open.
    ASSERT_TRUE(builder.CheckTable(stages).empty());
    const std::string startUp = Ranges(stages);
    EXPECT_EQ(startUp, "1-1 2-2 3-3 4-13 14-23 24-33L 34-43L 44-51L ");
    posters.calls.clear();

    const std::size_t countBefore = stages.size();
    ASSERT_TRUE(builder.GenerateNormalLevelStage(stages));
    ExpectConsecutive(stages);
    // The open stage 44-51 (eight rows) takes two more: rows 5 and 6, the photoshoot.
    EXPECT_EQ(RowNumbers(stages[countBefore - 1]),
              (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 5, 6})) << "photoshoots are taken on demand";
    EXPECT_EQ(stages[countBefore - 1].m_end, 53);
    // 24 loop rows: 2 complete the open stage, 20 make two new stages, 2 are dropped.
    EXPECT_EQ(Ranges(stages), startUp.substr(0, startUp.size() - std::string("44-51L ").size()) +
                                  "44-53L 54-63L 64-73L ");
    EXPECT_EQ(posters.calls, (std::vector<PosterCall>{{53, 8}, {63, 9}, {73, 10}}))
        << "the first stage closed passes the stage count before the build";

    // The next build starts a fresh stage after the last full one.
    posters.calls.clear();
    ASSERT_TRUE(builder.GenerateNormalLevelStage(stages));
    ExpectConsecutive(stages);
    EXPECT_EQ(stages[10].m_start, 74);
    EXPECT_EQ(RowNumbers(stages[10]).front(), 5) << "each build walks from the fifth row again";
    EXPECT_EQ(posters.calls.front(), (PosterCall{83, 10}));
}

TEST(LevelFunnelStageBuilder, ShippedTableBuildsConsecutiveLevelsFarBeyondTheTable)
{
    TestWorldOptions options;
    options.content = GameContent();
    TestWorld world(options);
    const auto table = GLDCfgMgr::Instance().GetConfigData<LevelFunnels>("LevelFunnels");
    ASSERT_TRUE(table);
    const auto& rows = table->_datas;
    PosterSpy posters;
    LevelFunnelStageBuilder builder(rows, posters.Fn());
    auto stages = builder.InitStages();
    EXPECT_TRUE(builder.CheckTable(stages).empty());
    ExpectConsecutive(stages);
    // The first pass covers the table itself, a row per level.
    int level = 1;
    for (const auto& s : stages) {
        for (const auto& row : s.m_stageLevelFunnels) {
            if (level <= static_cast<int>(rows.size())) {
                EXPECT_EQ(row.level, level);
            }
            EXPECT_TRUE(s.m_loopLevel || level <= static_cast<int>(rows.size()));
            ++level;
        }
    }
    // Loop stages start at the fifth row and never take a show row.
    while (stages.back().m_end < 1000) {
        ASSERT_TRUE(builder.GenerateNormalLevelStage(stages));
    }
    ExpectConsecutive(stages);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (!stages[i].m_loopLevel) {
            continue;
        }
        for (const auto& row : stages[i].m_stageLevelFunnels) {
            EXPECT_GE(row.level, 5) << "stage " << i;
            EXPECT_FALSE(LevelFunnelStageBuilder::IsShow(row.game_types)) << "stage " << i;
        }
    }
}

TEST(LevelFunnelStageBuilder, TableThatCannotCloseStagesIsReportedAndBuildsNothing)
{
    struct Case {
        const char* name;
        std::vector<EGameType> types;
        const char* fault;
    };
    const std::vector<Case> cases{
        {"too few loop rows", Concat({{Show, Show, Show, P}, Repeat(P, 3), Repeat(Show, 4)}), "only 3 rows"},
        {"an open stage past ten rows", Concat({Repeat(P, 4), Repeat(P, 30)}), "holds 64 rows"},
        {"no rows", {}, "no rows"},
    };
    for (const auto& c : cases) {
        const auto rows = Table(c.types);
        PosterSpy posters;
        LevelFunnelStageBuilder builder(rows, posters.Fn());
        auto stages = builder.InitStages();
        const auto faults = builder.CheckTable(stages);
        ASSERT_FALSE(faults.empty()) << c.name;
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << c.name << ": " << faults.front();

        const std::string before = Ranges(stages);
        const std::size_t rowsBefore = stages.back().m_stageLevelFunnels.size();
        EXPECT_FALSE(builder.GenerateNormalLevelStage(stages)) << c.name;
        EXPECT_EQ(Ranges(stages), before) << c.name << ": a build that closes nothing changes nothing";
        EXPECT_EQ(stages.back().m_stageLevelFunnels.size(), rowsBefore) << c.name;
    }
}

// Computing a far loop stage must give exactly what building every stage up to it gives: the same
// levels, rows, loop flag and the same question for its ballet.
TEST(LevelFunnelStageBuilder, ALoopStageComputedAtAnyIndexMatchesTheBuiltOne)
{
    struct Case {
        const char* name;
        std::vector<EGameType> types;
    };
    const std::vector<Case> cases{
        {"two stages a build, two rows dropped", Concat({{Show, Show, Show, P}, Repeat(P, 1), {Photo}, Repeat(P, 22)})},
        {"one stage a build", Concat({{Show, Show, Show, P}, Repeat(P, 14), {Show}})},
        {"exactly three stages a build", Concat({{Show, Show, Show, P}, Repeat(P, 15), {Photo}, Repeat(P, 14)})},
    };
    for (const Case& c : cases) {
        const auto rows = Table(c.types);
        PosterSpy built;
        LevelFunnelStageBuilder builder(rows, built.Fn());
        auto stages = builder.InitStages();
        EXPECT_FALSE(LevelFunnelStageBuilder::EndsInFullStage(stages)) << c.name;
        ASSERT_TRUE(builder.GenerateNormalLevelStage(stages)) << c.name;
        ASSERT_TRUE(LevelFunnelStageBuilder::EndsInFullStage(stages)) << c.name;
        const auto kept = stages;

        PosterSpy computed;
        LevelFunnelStageBuilder computer(rows, computed.Fn());
        while (stages.size() < kept.size() + 40) {
            ASSERT_TRUE(builder.GenerateNormalLevelStage(stages)) << c.name;
        }
        for (std::size_t index = kept.size(); index < kept.size() + 40; ++index) {
            const LevelFunnelStage& expected = stages[index];
            computed.calls.clear();
            const std::optional<LevelFunnelStage> stage = computer.LoopStage(kept, index);
            ASSERT_TRUE(stage) << c.name << " stage " << index;
            EXPECT_EQ(stage->m_start, expected.m_start) << c.name << " stage " << index;
            EXPECT_EQ(stage->m_end, expected.m_end) << c.name << " stage " << index;
            EXPECT_TRUE(stage->m_loopLevel);
            EXPECT_EQ(RowNumbers(*stage), RowNumbers(expected)) << c.name << " stage " << index;
            EXPECT_EQ(computed.calls, (std::vector<PosterCall>{{expected.m_end, static_cast<int>(index)}})) << c.name;
            for (int level = expected.m_start; level <= expected.m_end; ++level) {
                EXPECT_EQ(LevelFunnelStageBuilder::LoopStageIndexOf(kept, level), index) << c.name << " level " << level;
            }
        }
        EXPECT_FALSE(computer.LoopStage(kept, kept.size() - 1)) << "a kept stage is not computed";
    }
}

TEST(LevelFunnelStageBuilder, TheStageOfAnyLevelUpToTheLargestIntIsComputedOrRefusedNeverWrapped)
{
    const auto rows = Table(Concat({{Show, Show, Show, P}, Repeat(P, 20)}));
    PosterSpy posters;
    LevelFunnelStageBuilder builder(rows, posters.Fn());
    auto stages = builder.InitStages();
    ASSERT_TRUE(builder.GenerateNormalLevelStage(stages));
    for (const int level : {10'000'000, 100'000'000, 2'147'483'000}) {
        const auto stage = builder.LoopStage(stages, LevelFunnelStageBuilder::LoopStageIndexOf(stages, level));
        ASSERT_TRUE(stage) << level;
        EXPECT_TRUE(stage->HoldsLevel(level)) << level;
        EXPECT_EQ(stage->m_stageLevelFunnels.size(), 10u);
    }
    // The last stage may end beyond the largest int: then it is refused rather than wrapped.
    if (const auto last = builder.LoopStage(stages, LevelFunnelStageBuilder::LoopStageIndexOf(stages, 2'147'483'647))) {
        EXPECT_TRUE(last->HoldsLevel(2'147'483'647));
    }
}
