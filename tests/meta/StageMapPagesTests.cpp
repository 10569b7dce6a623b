/*
 * Checks the page arithmetic of the stage map without any game world, by passing
 * StageMapPages::Compute a function that maps a level to its stage. Stages count from 0 at the
 * bottom of the list and pages from 0 at the top, so the two run in opposite directions. The
 * results cover how many stages are reached, how many pages are listed, which template each page
 * uses and which page is opened.
 */
#include "meta/StageMapPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Stages of ten levels, as the level sequence cuts a table closed by a ballet every tenth row.
std::optional<int> TenLevelStages(int level)
{
    // Levels 1 to 10 give stage 0 and level 11 gives stage 1. Levels below 1 have no stage.
    return level >= 1 ? std::optional<int>((level - 1) / 10) : std::nullopt;
}

// Stage 0 holds levels 1 to 4, every later stage ten levels.
std::optional<int> ShortFirstStage(int level)
{
    if (level < 1) {
        return std::nullopt;
    }
    // Level 5 starts stage 1 and level 14 ends it: (14 - 5) / 10 + 1 = 1, while level 15 gives 2.
    return level <= 4 ? 0 : (level - 5) / 10 + 1;
}
}  // namespace

TEST(StageMapPages, CountsEveryStageWhoseEarlierRowsTotalAtMostTheStoredLevel)
{
    struct Case {
        int stored;
        bool firstVisit;
        StageMapPages::StageIndexOf stages;
        int reached;
        int pages;
    };
    // The reached count equals the stage of level stored + 1, plus one: stored 20 looks at level
    // 21, stage 2, and gives 3. A later visit lists one page more than that. A first visit lists
    // at least five pages and adds none beyond the reached count, so 60 stays at 7.
    const std::vector<Case> cases{
        {20, false, TenLevelStages, 3, 4},  // level 20 closes its stage: the next one counts
        {25, false, TenLevelStages, 3, 4},
        {19, false, TenLevelStages, 2, 3},
        {1, false, TenLevelStages, 1, 2},
        {1, true, TenLevelStages, 1, 5},  // the first visit always shows five pages
        {60, true, TenLevelStages, 7, 7},
        {3, false, ShortFirstStage, 1, 2},
        {4, false, ShortFirstStage, 2, 3},
        {14, false, ShortFirstStage, 3, 4},
    };
    for (const Case& c : cases) {
        // The stored level is also passed as the level to open at, and 2 is the number of page
        // templates.
        const auto pages = StageMapPages::Compute(c.stored, c.stored, c.firstVisit, 2, c.stages);
        const std::string at = "stored " + std::to_string(c.stored) + (c.firstVisit ? " first visit" : "");
        EXPECT_EQ(pages.reachedStages, c.reached) << at;
        EXPECT_EQ(pages.pageCount, c.pages) << at;
        EXPECT_EQ(pages.shownCount, c.pages) << at;
    }
}

TEST(StageMapPages, NewestStageOnTopWithTheLastTemplateServingEveryLaterStage)
{
    const auto pages = StageMapPages::Compute(25, 25, false, 2, TenLevelStages);
    std::vector<int> stages;
    std::vector<int> templates;
    for (int page = 0; page < pages.shownCount; ++page) {
        stages.push_back(pages.StageOfPage(page));
        templates.push_back(pages.TemplateOfPage(page));
    }
    // With four pages, page p shows stage 3 - p. Stage 0 has template 0 and the later ones share
    // template 1.
    EXPECT_EQ(stages, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(templates, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(pages.recordPage, 2);
    // Level 25 is in stage 2, which is page 4 - 1 - 2 = 1 from the top.
    EXPECT_EQ(pages.SelectedPage(), 1);
    EXPECT_EQ(pages.TemplateOfPage(4), -1) << "beyond the list";
}

TEST(StageMapPages, ALevelBeyondTheCountedStagesOpensAtItsFallbackPageWithinTheList)
{
    // A replay level remembered from an earlier, longer game.
    const auto pages = StageMapPages::Compute(25, 95, false, 2, TenLevelStages);
    EXPECT_EQ(pages.recordPage, 9) << "CeilToInt(95 / 10) - 1";
    EXPECT_EQ(pages.SelectedPage(), 0) << "the list holds no such page: its top";

    const auto replay = StageMapPages::Compute(25, 7, false, 2, TenLevelStages);
    EXPECT_EQ(replay.recordPage, 0);
    // Level 7 is in stage 0, so it opens at the bottom page, 4 - 1 - 0 = 3.
    EXPECT_EQ(replay.SelectedPage(), 3);
}

TEST(StageMapPages, AHugeStoredLevelListsOnlyTheNewestPagesAfterTwoLookups)
{
    int lookups = 0;
    // Counts through a reference, so lookups are still counted if the function object is copied.
    const auto counting = [&lookups](int level) {
        ++lookups;
        return TenLevelStages(level);
    };
    const int stored = 99'999'995;
    const auto pages = StageMapPages::Compute(stored, stored, false, 2, counting);
    EXPECT_LE(lookups, 2);
    // Level 99,999,996 is in stage 9,999,999, so 10,000,000 stages are reached. The page above
    // them shows stage 10,000,000.
    EXPECT_EQ(pages.reachedStages, 10'000'000);
    EXPECT_EQ(pages.pageCount, 10'000'001);
    EXPECT_EQ(pages.shownCount, StageMapPages::MaxPages);
    EXPECT_EQ(pages.StageOfPage(0), 10'000'000);
    // The list is cut at its old end, so even its last page is a late stage with the shared
    // template.
    EXPECT_EQ(pages.TemplateOfPage(StageMapPages::MaxPages - 1), 1);
    EXPECT_EQ(pages.SelectedPage(), 1) << "the stored level's stage, under the next one";
}

TEST(StageMapPages, ASequenceThatHoldsNoStageStillShowsOnePage)
{
    const auto none = [](int) { return std::optional<int>(); };
    const auto pages = StageMapPages::Compute(5, 5, false, 2, none);
    // With no stage found the count falls back to 1, and the usual extra page makes 2.
    EXPECT_EQ(pages.reachedStages, 1);
    EXPECT_EQ(pages.pageCount, 2);
    EXPECT_EQ(pages.SelectedPage(), 1) << "the fallback page 0, at the bottom";
}
