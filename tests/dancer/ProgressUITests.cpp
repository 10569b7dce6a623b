/*
 * Checks the progress bar, its stars and the strip of level cells against a canvas built anew for
 * each test. The bar tests hand over a match value, step frames and compare the fill, the star
 * count and the star objects, since the stars must follow the moving bar and not the value it is
 * heading for. The strip tests change the current level or the list of fill widths, redraw and
 * read the cells back. Frame counts rest on 60 frames a second, at which the bar moves 1/30 per
 * frame.
 */
#include "PoseScreensWorld.h"

#include "dancer/ProgressUI.h"
#include "engine/audio/AudioLog.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Adds both ways of playing the clip, so the count holds whether a star starts a source or fires a
// one-shot.
int StarSounds(TestWorld& world)
{
    return world.Audio().Count(EAudioAction::Play, ProgressUI::STAR_SOUND) +
           world.Audio().Count(EAudioAction::OneShot, ProgressUI::STAR_SOUND);
}

int LitStars(const ProgressUI& progress)
{
    int lit = 0;
    for (const auto& star : progress.m_stars) {
        lit += star->IsActiveSelf() ? 1 : 0;
    }
    return lit;
}

// An unset handle counts as not shown. Only the object's own flag is read, so an inactive parent
// makes no difference.
bool Shown(const Handle<GameObject>& object) { return object && object->IsActiveSelf(); }

}  // namespace

TEST(ProgressUI, StarsAreTheThresholdsReached)
{
    PoseScreensWorld screens;
    const ProgressUI& progress = screens.Progress();
    // The cases below are built around these thresholds, so the test stops here if the template's
    // values change.
    ASSERT_EQ(progress.m_starProgressValue, (std::vector<float>{0.3f, 0.6f, 0.9f}));
    struct Case {
        float progress;
        int stars;
    };
    // Each threshold is tried just below and exactly on it: 0.59 still gives one star and 0.6
    // gives two, so reaching a threshold is enough.
    for (const Case& c : std::vector<Case>{{0.f, 0}, {0.29f, 0}, {0.3f, 1}, {0.59f, 1}, {0.6f, 2}, {0.899f, 2}, {0.9f, 3}, {1.f, 3}}) {
        EXPECT_EQ(progress.CalculateStarCount(c.progress), c.stars) << c.progress;
    }
}

TEST(ProgressUI, TheBarFollowsTheMatchAtTwoPerSecondAndTheStarsFollowTheBar)
{
    PoseScreensWorld screens;
    ProgressUI& progress = screens.Progress();
    screens.MoveBarTo(0.6f);
    EXPECT_EQ(progress.StarCount(), 2);
    EXPECT_EQ(LitStars(progress), 2);
    EXPECT_FLOAT_EQ(progress.m_progress->GetFillAmount(), 0.6f);

    // The match jumps to full: the third star waits for the bar, which needs 0.15 s to reach 0.9.
    progress.SetProgress(1.f);
    screens.World().Step(8);  // 8 frames: 0.6 + 8 x 2 / 60 = 0.867
    EXPECT_NEAR(progress.CurrentProgress(), 0.6f + 8.f * 2.f / 60.f, 1e-4f);
    EXPECT_EQ(progress.StarCount(), 2);
    EXPECT_EQ(LitStars(progress), 2);
    screens.World().Step(1);  // 0.9
    EXPECT_EQ(progress.StarCount(), 3);
    EXPECT_EQ(LitStars(progress), 3);
    // Twelve frames in all since the jump: 0.6 + 12 x 2 / 60 = 1.
    screens.World().Step(3);
    EXPECT_FLOAT_EQ(progress.CurrentProgress(), 1.f);
}

TEST(ProgressUI, EachStarTurningOnSoundsOnce)
{
    PoseScreensWorld screens;
    TestWorld& world = screens.World();
    EXPECT_EQ(StarSounds(world), 0) << "no star is on at the start";
    screens.MoveBarTo(0.65f);
    EXPECT_EQ(StarSounds(world), 2);
    world.Step(30);
    EXPECT_EQ(StarSounds(world), 2) << "a star that stays on is silent";
    // Going from 0.65 down to 0.4 passes 0.6, so the second star goes out and the first stays lit.
    screens.MoveBarTo(0.4f);
    EXPECT_EQ(StarSounds(world), 2) << "a star turning off is silent";
    screens.MoveBarTo(0.95f);
    EXPECT_EQ(StarSounds(world), 4) << "the second star sounds again, then the third";
}

TEST(ProgressUI, AFinishFreezesTheBarUntilReset)
{
    PoseScreensWorld screens;
    ProgressUI& progress = screens.Progress();
    screens.MoveBarTo(0.5f);
    progress.SetClicked(true);
    progress.SetProgress(1.f);
    // Thirty frames are enough to cross a whole bar, so any following would show.
    screens.World().Step(30);
    EXPECT_FLOAT_EQ(progress.CurrentProgress(), 0.5f);
    EXPECT_EQ(progress.StarCount(), 1);
    // The match is not set again after this: the 1.0 handed over during the freeze has to be the
    // value the bar then moves to.
    progress.Reset();
    // 40 x 2 / 60 = 1.33, more than a whole bar even from zero.
    screens.World().Step(40);  // time for the whole bar, wherever it restarts from
    EXPECT_FLOAT_EQ(progress.CurrentProgress(), 1.f);
}

TEST(ProgressUI, TheProgressEffectFillsTheBarAndStopsItFollowing)
{
    PoseScreensWorld screens;
    ProgressUI& progress = screens.Progress();
    screens.MoveBarTo(0.2f);
    progress.PlayProgressEffect(1.f);
    screens.World().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(progress.m_progress->GetFillAmount(), 1.f);
    EXPECT_EQ(progress.StarCount(), 3);
    EXPECT_EQ(LitStars(progress), 3);
    progress.SetProgress(0.f);
    // Long enough for a full bar to run down to zero if it still followed.
    screens.World().Step(30);
    EXPECT_FLOAT_EQ(progress.m_progress->GetFillAmount(), 1.f) << "the bar no longer follows the match";
}

TEST(ProgressUI, TheFirstFrameShowsTheLevelAndNoStars)
{
    PoseScreensWorld screens(7);
    const ProgressUI& progress = screens.Progress();
    // No step is needed before reading: the constructor of the world has already run the first
    // frame.
    EXPECT_EQ(progress.m_levelText->GetText(), "Level 7");
    EXPECT_EQ(LitStars(progress), 0);
    EXPECT_FALSE(progress.m_ctaText->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(progress.m_imageText->GetGameObject().IsActiveSelf());
    // The praise is off twice over, as an object and as a component, so showing it has to switch
    // on both; the next test checks that ShowImageText does.
    EXPECT_FALSE(progress.m_imageText->IsEnabled());
}

TEST(ProgressUI, PraiseAndPoseDots)
{
    PoseScreensWorld screens;
    ProgressUI& progress = screens.Progress();
    progress.ShowImageText();
    EXPECT_TRUE(progress.m_imageText->IsEnabled());
    EXPECT_TRUE(progress.m_imageText->GetGameObject().IsActiveSelf());
    for (int count = 0; count <= 3; ++count) {
        progress.SetPointIndex(count);
        // A count lights the dots from the left: 2 gives dots 0 and 1 on and dot 2 off.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(progress.m_pointItems[static_cast<std::size_t>(i)]), i < count) << count << " dot " << i;
        }
    }
}

// The strip's cells on the page of the current level: the icon of each cell's game type, the
// number background only once reached, outlines and the large size only on the current level.
TEST(ProgressUI, TheStripDrawsThePageOfTheCurrentLevel)
{
    PoseScreensWorld screens(7);
    // Page 3 is drawn first, to see that drawing page 2 over it clears what does not belong.
    screens.Levels().ChangeCurLevel(12);
    screens.Progress().FreshLevelFunnelUI();
    screens.Levels().ChangeCurLevel(7);
    ProgressUI& progress = screens.Progress();
    // FreshLevelFunnelUI is not called again for level 7, so the cells checked below must be right
    // after this call.
    progress.ShowLevelFunnelUI();
    EXPECT_FALSE(Shown(progress.m_progressUI));
    EXPECT_FALSE(Shown(progress.m_levelFunnelUI)) << "no operation shows the strip itself";
    // Page 2 of five cells: levels 6 to 10; 6 a show, 7 dance, 8 a show, 9 shoe, 10 pose.
    struct Cell {
        int level;
        std::optional<ELevelNodeKind> icon;
    };
    // An empty icon means that none of the three kinds may show: an empty optional equals no kind,
    // so the comparison in the loop expects false for each of them.
    const std::vector<Cell> cells{{6, std::nullopt}, {7, std::nullopt}, {8, std::nullopt},
                                  {9, ELevelNodeKind::Shoe}, {10, ELevelNodeKind::Num}};
    ASSERT_EQ(progress.m_levelFunnelItems.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const LevelFunnelItemUI& item = progress.m_levelFunnelItems[i];
        const Cell& c = cells[i];
        const bool current = c.level == 7;
        EXPECT_EQ(item.m_num->GetText(), std::to_string(c.level));
        for (const ELevelNodeKind kind : {ELevelNodeKind::Num, ELevelNodeKind::Shoe, ELevelNodeKind::Rotate}) {
            EXPECT_EQ(Shown(item.Icon(kind)), c.icon == kind) << c.level << " " << ToString(kind);
            // Outline and size depend on the current level alone, not on the game type: cell 7 has
            // no icon, yet all three of its outlines are on and all three backgrounds are 74 wide.
            EXPECT_EQ(Shown(item.OutLine(kind)), current) << c.level << " " << ToString(kind);
            EXPECT_FLOAT_EQ(item.Bg(kind)->GetRectTransform()->GetSizeDelta().x, current ? 74.f : 55.f) << c.level;
        }
        EXPECT_EQ(Shown(item.m_levelNumBg), c.level <= 7) << c.level;
        // Unlike the number background, these two stay on in cells that are not reached yet.
        EXPECT_TRUE(Shown(item.m_levelShoeBg) && Shown(item.m_levelRotateBg)) << c.level;
    }
    // Levels 6 and 7 are reached on this page, two cells, and the width for n cells is at index n
    // - 1.
    EXPECT_FLOAT_EQ(progress.m_levelFunnelFg->GetRectTransform()->GetSizeDelta().x, progress.m_levelFunnelFgWidth[1]);
}

// With more reached cells than fill widths, the fill takes the last width instead of reading past
// the list; with no widths it keeps its own.
TEST(ProgressUI, TheStripFillStaysInsideItsWidths)
{
    struct Case {
        int level;
        std::vector<float> widths;
        float expected;
    };
    // Level 5 reaches five cells and would need index 4, but three widths end at index 2, hence
    // 20. Level 4 takes index 3, which exists, hence 30. Level 1 takes the first width.
    for (const Case& c : std::vector<Case>{{5, {0.f, 10.f, 20.f}, 20.f}, {4, {0.f, 10.f, 20.f, 30.f, 40.f}, 30.f},
                                           {1, {5.f, 10.f}, 5.f}, {5, {}, 77.f}}) {
        PoseScreensWorld screens(c.level);
        ProgressUI& progress = screens.Progress();
        RectTransform& fill = *progress.m_levelFunnelFg->GetRectTransform();
        // 77 is in none of the lists, so finding it afterwards proves that the width was left
        // alone. The height of 14 must survive every case, as only the width is driven by the
        // level.
        fill.SetSizeDelta(Vector2(77.f, 14.f));
        progress.m_levelFunnelFgWidth = c.widths;
        progress.FreshLevelFunnelUI();
        EXPECT_FLOAT_EQ(fill.GetSizeDelta().x, c.expected) << c.level << " with " << c.widths.size() << " widths";
        EXPECT_FLOAT_EQ(fill.GetSizeDelta().y, 14.f);
    }
}
