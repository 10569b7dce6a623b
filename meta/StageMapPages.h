#pragma once
#include <functional>
#include <optional>

// Which pages the stage map shows, worked out from a handful of stage lookups so that it costs the
// same at level 10 and at level 10^8. Page 0 is the newest stage, at the top; each page below it is
// the stage before. The map counts one page per stage from the first one up to the stage after the
// stored level's (or five on the first visit), but lists only the newest MaxPages of them.
class StageMapPages {
public:
    static constexpr int MaxPages = 100;         // the oldest stages of a very long game drop off
    static constexpr int FirstVisitPages = 5;    // the first visit always scrolls this many
    static constexpr int MapItemNum = 10;        // levels per page of the fallback page number

    // The index (from 0) of the stage holding a level; none when no stage can hold it.
    using StageIndexOf = std::function<std::optional<int>(int level)>;

    // `storedLevel`: the level reached (not a replay); `openLevel`: the level to open at;
    // `templateCount`: the page templates, template i serving stage i and the last every later one.
    [[nodiscard]] static StageMapPages Compute(int storedLevel, int openLevel, bool firstVisit, int templateCount,
                                               const StageIndexOf& stageIndexOf);

    // Stages that hold a level the player has reached, counting the stage after a level that
    // closes its own: every stage whose earlier rows total at most the stored level.
    int reachedStages = 0;
    // Pages the map asks for, and of them the newest ones listed.
    int pageCount = 0;
    int shownCount = 0;
    // The stage to open at.
    int recordPage = -1;
    int templateCount = 0;

    [[nodiscard]] int StageOfPage(int page) const { return pageCount - 1 - page; }
    [[nodiscard]] int PageOfStage(int stage) const { return pageCount - 1 - stage; }
    // The template of a page; -1 when there is none.
    [[nodiscard]] int TemplateOfPage(int page) const;
    // The page (list index) of the stage to open at, within the listed pages.
    [[nodiscard]] int SelectedPage() const;
};
