/*
 * Turns a few stage lookups into page counts and the stage to open at, then maps list pages to
 * templates. Pages and stages count in opposite directions, so capping shownCount drops the oldest
 * stages.
 */
#include "meta/StageMapPages.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

StageMapPages StageMapPages::Compute(int storedLevel, int openLevel, bool firstVisit, int templateCount,
                                     const StageIndexOf& stageIndexOf)
{
    StageMapPages pages;
    pages.templateCount = std::max(templateCount, 0);
    storedLevel = std::max(storedLevel, 0);
    // The stage after the stored level's begins right after the rows that total the stored level.
    if (const auto next = stageIndexOf(storedLevel + 1)) {
        // If level 10 closes stage 0, looking up 11 gives index 1, so two stages count as reached.
        pages.reachedStages = *next + 1;
    } else if (const auto held = stageIndexOf(storedLevel)) {
        pages.reachedStages = *held + 1;
    } else {
        Log::Warning(Format("StageMapPages->Compute: no stage holds level {0}; the map shows the first stage", storedLevel));
        pages.reachedStages = 1;
    }
    pages.pageCount = firstVisit ? std::max(pages.reachedStages, FirstVisitPages) : pages.reachedStages + 1;
    pages.shownCount = std::min(pages.pageCount, MaxPages);

    const auto opened = stageIndexOf(openLevel);
    if (opened && *opened < pages.pageCount) {
        pages.recordPage = *opened;
    } else {
        // Level 25 gives ceil(2.5) = 3, hence stage index 2; integer division would round down
        // first.
        const int fallback = static_cast<int>(std::ceil(static_cast<double>(openLevel) / MapItemNum));
        pages.recordPage = fallback - 1;
    }
    return pages;
}

int StageMapPages::TemplateOfPage(int page) const
{
    if (templateCount == 0 || page < 0 || page >= shownCount) {
        return -1;
    }
    return std::min(StageOfPage(page), templateCount - 1);
}

int StageMapPages::SelectedPage() const
{
    if (shownCount == 0) {
        return 0;
    }
    // With 250 pages, stage 20 is page 229 and is clamped to 99, the oldest one listed.
    return std::clamp(PageOfStage(recordPage), 0, shownCount - 1);
}
