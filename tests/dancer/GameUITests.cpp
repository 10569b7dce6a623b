/*
 * Drives the pose level's display through its own entries and button callbacks, and checks what it
 * shows, which events it sends and what it reports back to the level. Each case builds its own
 * PoseScreensWorld, so a finish or retry already used in one case cannot affect another. Level
 * callbacks are recorded in SuccessCalls and dispatched events in an EventSpy. Timed behaviour is
 * checked by stepping the world to moments on either side of the expected change.
 */
#include "PoseScreensWorld.h"

#include "dancer/BackButton.h"
#include "dancer/GameUI.h"
#include "dancer/PoseLevel.h"
#include "dancer/ProgressUI.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameMainUIManager.h"
#include "flow/MainGamingUI.h"
#include "meta/GameRvButton.h"
#include "meta/ResultPanelCoins_multiplier.h"
#include "sdk/haptics/HapticsRecorder.h"
#include "support/MathAssertions.h"
#include "support/game/EventSpy.h"
#include "support/ui/ShownOnScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {


// Invokes the click callback directly, without a pointer, so the handler runs even when the button
// is hidden. The repeated presses below rely on this to reach a button that the first press has
// already hidden.
void Press(const Handle<Button>& button) { button->OnClick().Invoke(); }

// What the level's success entry was called with.
struct SuccessCalls {
    // One entry per call, in order, as the win flag and the wait, so a doubled report shows up as
    // an extra entry.
    std::vector<std::pair<bool, float>> calls;
    int retries = 0;

    // The callback keeps a pointer to this object, so the recorder must stay where it is for as
    // long as the display may call it.
    GameUI::SuccessCallback Success()
    {
        return [this](bool win, float wait) { calls.emplace_back(win, wait); };
    }
    GameUI::RetryCallback Retry()
    {
        return [this] { ++retries; };
    }
};

}  // namespace

TEST(GameUI, TheFinishEndsThePoseOnce)
{
    for (const bool skipped : {false, true}) {
        PoseScreensWorld screens;
        GameUI& hud = screens.Hud();
        screens.ShowHud();
        // At 0.65 the bar is worth two stars, the number the EndGame event must carry below. A
        // skip ignores the bar and carries three.
        screens.MoveBarTo(0.65f);
        hud.OnShowFinishButton();
        ASSERT_TRUE(Shown(hud.m_tapToFinish));
        // The spy starts after the display is up, so only events sent by the finish are counted.
        EventSpy spy;
        if (skipped) {
            hud.OnSkipAdsSuccess();
        }
        // Two presses and a direct call ask for the finish three times; only the first may send an
        // event and play the haptic.
        Press(hud.m_tapToFinish);
        Press(hud.m_tapToFinish);
        hud.OnClickTapToFinish();

        ASSERT_EQ(spy.Dispatches().size(), 1u) << skipped;
        const EventSpy::Dispatch& end = spy.Dispatches().front();
        EXPECT_EQ(end.key, skipped ? "SkipGame" : "EndGame");
        EXPECT_EQ(EventArg<int>(end.args, 0), skipped ? 3 : 2) << "the stars of the bar, or three for a skip";
        EXPECT_EQ(screens.World().Haptics().Count(EHapticType::Success), 1);
        EXPECT_FALSE(Shown(hud.m_tapToFinish));
        EXPECT_FALSE(Shown(hud.m_poseRoot));
        hud.SetTapToFinishButtonActive(true);
        EXPECT_FALSE(Shown(hud.m_tapToFinish)) << "the finish button stays hidden after the tap";

        // Without the freeze, this full target would pull the bar up from 0.65 during the 30
        // steps.
        screens.Progress().SetProgress(1.f);
        screens.World().Step(30);
        EXPECT_FLOAT_EQ(screens.Progress().CurrentProgress(), 0.65f) << "the bar is frozen";
        // The reset clears the mark left by the first finish, so the next press sends a second
        // event on the same display.
        hud.ResetClickedButton();
        Press(hud.m_tapToFinish);
        EXPECT_EQ(spy.Dispatches().size(), 2u) << "a reset lets the next pose finish";
    }
}

TEST(GameUI, ShowFinishHandsTheEndBackToTheLevel)
{
    // atOnce is the report ShowFinish must make by itself; it is empty where the level has to wait
    // for a button.
    struct Case {
        int stars;
        bool win;
        std::optional<std::pair<bool, float>> atOnce;
    };
    // Three and two stars report a win with a wait of 4, a loss reports false with a wait of 2,
    // and one star reports nothing yet.
    const std::vector<Case> cases{{3, true, std::pair{true, 4.f}},
                                  {2, true, std::pair{true, 4.f}},
                                  {1, true, std::nullopt},
                                  {0, false, std::pair{false, 2.f}}};
    for (const Case& c : cases) {
        PoseScreensWorld screens;
        GameUI& hud = screens.Hud();
        screens.ShowHud();
        SuccessCalls level;
        hud.ShowFinishEffect(c.stars, c.win);
        hud.ShowFinish(c.stars, c.win, level.Success(), level.Retry());
        EXPECT_TRUE(hud.IsFinishShown());
        if (c.atOnce) {
            EXPECT_EQ(level.calls, (std::vector<std::pair<bool, float>>{*c.atOnce})) << c.stars;
            continue;
        }
        EXPECT_TRUE(level.calls.empty()) << "one star waits for Next";
        ASSERT_TRUE(Shown(hud.m_nextButton));
        // The first press makes the report, with a wait of only 0.1, and the second must add
        // nothing.
        Press(hud.m_nextButton);
        Press(hud.m_nextButton);
        EXPECT_EQ(level.calls, (std::vector<std::pair<bool, float>>{{true, 0.1f}}));
        EXPECT_FALSE(Shown(hud.m_oneStarFinish));
        // Next has already been used here, yet Retry still gets through once: each button keeps
        // its own guard.
        hud.OnRetryButton();
        hud.OnRetryButton();
        EXPECT_EQ(level.retries, 1);
    }
}

TEST(GameUI, TheBannerOfAWinFollowsItsStars)
{
    struct Case {
        int stars;
        bool win;
        bool three, two, one;
    };
    // A win raises exactly the banner of its star count. The loss row expects none of the three,
    // and the back button is gone in all four rows.
    for (const Case& c : std::vector<Case>{{3, true, true, false, false},
                                           {2, true, false, true, false},
                                           {1, true, false, false, true},
                                           {0, false, false, false, false}}) {
        PoseScreensWorld screens;
        GameUI& hud = screens.Hud();
        screens.ShowHud();
        hud.ShowFinishEffect(c.stars, c.win);
        EXPECT_EQ(Shown(hud.m_threeStarFinish), c.three) << c.stars;
        EXPECT_EQ(Shown(hud.m_twoStarFinish), c.two) << c.stars;
        EXPECT_EQ(Shown(hud.m_oneStarFinish), c.one) << c.stars;
        EXPECT_FALSE(Shown(hud.m_BackBtn)) << c.stars;
    }
}

// One star: Next and Retry work from the moment the banner and the callbacks are there, before
// the level's own end step.
TEST(GameUI, NextAndRetryActOncePerScene)
{
    PoseScreensWorld screens;
    GameUI& hud = screens.Hud();
    screens.ShowHud();
    SuccessCalls level;
    hud.ShowFinishEffect(1, true);
    hud.SetCallBack(true, level.Success(), level.Retry());
    Press(hud.m_retryButton);
    Press(hud.m_retryButton);
    Press(hud.m_nextButton);
    Press(hud.m_nextButton);
    EXPECT_EQ(level.retries, 1);
    EXPECT_EQ(level.calls, (std::vector<std::pair<bool, float>>{{true, 0.1f}}));
}

TEST(GameUI, OnLevelOneTheBackButtonWaitsForTheFinishButton)
{
    // Level 2 is the contrast: its back button may appear during the opening, while on level 1
    // only the finish button brings it.
    for (const int levelNumber : {1, 2}) {
        PoseScreensWorld screens(levelNumber);
        GameUI& hud = screens.Hud();
        hud.Show();
        // Gathered over all 120 frames, so a button that shows briefly and hides again still
        // counts as shown.
        bool everShown = false;
        for (int frame = 0; frame < 120; ++frame) {
            everShown = everShown || Shown(hud.m_BackBtn);
            screens.World().Step();
        }
        EXPECT_EQ(everShown, levelNumber != 1) << levelNumber;
        EXPECT_EQ(hud.m_finishButtonText->GetText(), levelNumber == 1 ? "NEXT" : "DANCE");
        hud.OnShowFinishButton();
        EXPECT_TRUE(Shown(hud.m_BackBtn)) << levelNumber;
    }
}

// The call-to-action line carries the level's title in the first pass through the table only;
// a table that failed to load counts as the first pass.
TEST(GameUI, TheCallToActionIsTheTitleInTheFirstPassOnly)
{
    // An empty text also stands for NeedShowText being false, so one field gives both
    // expectations.
    struct Case {
        int level;
        bool table;
        std::string text;
    };
    // Levels 18 and 19 sit on either side of the end of the first pass: 18 still carries the
    // title, 19 does not. Level 5 runs without a table and is treated like the first pass.
    for (const Case& c : std::vector<Case>{{2, true, PoseScreensWorld::Title},
                                           {18, true, PoseScreensWorld::Title},
                                           {19, true, ""},
                                           {30, true, ""},
                                           {5, false, PoseScreensWorld::Title}}) {
        auto screens = c.table ? std::make_unique<PoseScreensWorld>(c.level) : PoseScreensWorld::WithoutLevelTable(c.level);
        GameUI& hud = screens->Hud();
        EXPECT_EQ(GameUI::NeedShowText(), !c.text.empty()) << c.level;
        hud.Show();
        EXPECT_EQ(hud.m_ctaText->GetText(), c.text) << c.level;
        EXPECT_FALSE(Shown(hud.m_ctaText)) << "hidden until the thumbnail is back";
        screens->World().StepSeconds(1.6f);
        // The line becomes active even when its text is empty, so later levels show a blank line
        // rather than a hidden one.
        EXPECT_TRUE(Shown(hud.m_ctaText)) << c.level;
    }
}

TEST(GameUI, TheCallToActionHoldsForASecondThenFades)
{
    PoseScreensWorld screens;
    GameUI& hud = screens.Hud();
    hud.Show();
    // The times add up from Show: the line is up by 1.55 s, still opaque at 2.45 s, below 0.9
    // alpha at 3.05 s and fully clear at 3.65 s.
    screens.World().StepSeconds(1.55f);
    ASSERT_TRUE(Shown(hud.m_ctaText));
    screens.World().StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(hud.m_ctaText->GetColor().a, 1.f);
    screens.World().StepSeconds(0.6f);
    EXPECT_LT(hud.m_ctaText->GetColor().a, 0.9f);
    screens.World().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(hud.m_ctaText->GetColor().a, 0.f);
}

// The bottom bar holds one line at a time: the pose's own call to action takes the place of the
// progress screen's, and the finish clears both lines and the hand hint for its banner.
TEST(GameUI, OneCallToActionAtATimeAndNoneOverTheFinish)
{
    PoseScreensWorld screens;
    GameUI& hud = screens.Hud();
    ProgressUI& progress = *hud.m_progressUI;
    progress.SetCtaText("Auditions");
    progress.m_ctaText->GetGameObject().SetActive(true);
    hud.Show();
    ASSERT_TRUE(Shown(progress.m_ctaText)) << "until the pose's line shows";
    screens.World().StepSeconds(1.6f);
    ASSERT_TRUE(Shown(hud.m_ctaText));
    EXPECT_FALSE(Shown(progress.m_ctaText)) << "one line at a time";

    // The progress line and the hand are switched on by hand, so the finish has to clear them
    // itself and cannot pass by finding them already hidden.
    progress.m_ctaText->GetGameObject().SetActive(true);
    hud.m_imageHandTips->SetActive(true);
    hud.OnClickTapToFinish();
    EXPECT_FALSE(Shown(hud.m_ctaText));
    EXPECT_FALSE(Shown(progress.m_ctaText));
    EXPECT_FALSE(Shown(hud.m_imageHandTips)) << "the hint hand does not stay over the result";
}

TEST(GameUI, TheStartAnimationEndsOnTheMenusInPlayScreen)
{
    // The menu is given an in-play screen that starts inactive, so it can be seen active later
    // only if something switches it on.
    PoseScreensWorld screens(2, false, [](TestMenu& menu) {
        GameObject& screen = GameObject::CreateUI("MainGamingUI", &menu.manager->GetTransform());
        menu.manager->m_gamingUI = Handle<MainGamingUI>(screen.AddComponent<MainGamingUI>());
        screen.SetActive(false);
    });
    const GameObject& inPlay = screens.Menu().manager->MainGamingUI()->GetGameObject();
    screens.Hud().Show();
    screens.World().StepSeconds(1.4f);
    // IsActiveSelf reads the screen's own switch, so the state of its parents does not affect the
    // result. The checks at 1.4 s and 1.6 s enclose the end of the start animation.
    EXPECT_FALSE(inPlay.IsActiveSelf()) << "not while the thumbnail returns";
    screens.World().StepSeconds(0.2f);
    EXPECT_TRUE(inPlay.IsActiveSelf());
}

TEST(GameUI, TheSkipButtonComesThirtySecondsAfterTheStartUnlessTheFinishCameFirst)
{
    for (const bool finished : {false, true}) {
        PoseScreensWorld screens;
        GameUI& hud = screens.Hud();
        screens.ShowHud();
        if (finished) {
            hud.OnClickTapToFinish();
        }
        // The two checks fall at 29.5 s and 30.5 s, on either side of the thirty seconds. In the
        // finished run the button must stay hidden past that moment too.
        screens.World().StepSeconds(29.5f);
        EXPECT_FALSE(Shown(hud.m_skipButton)) << finished;
        screens.World().StepSeconds(1.f);
        EXPECT_EQ(Shown(hud.m_skipButton), !finished);
    }
}

TEST(GameUI, TheThumbnailStartsLargeAndEnlargesOnATap)
{
    PoseScreensWorld screens;
    GameUI& hud = screens.Hud();
    Transform& frame = hud.m_poseRoot->GetTransform();
    // Both places are read before Show, because Show moves the frame to the centre at once and the
    // resting place could no longer be read from it.
    const Vector3 origin = frame.GetPosition();
    const Vector3 centre = hud.m_centerAnchor->GetTransform().GetPosition();
    hud.Show();
    EXPECT_TRUE(VectorsNear(frame.GetPosition(), centre, 1e-3f));
    EXPECT_FLOAT_EQ(frame.GetLocalScale().x, GameUI::EnlargedScale);
    screens.World().StepSeconds(1.6f);
    EXPECT_TRUE(VectorsNear(frame.GetPosition(), origin, 1e-3f));
    EXPECT_FLOAT_EQ(frame.GetLocalScale().x, 1.f);

    hud.m_imageHandTips->SetActive(true);
    // The hint goes and the mask comes up at the press itself, before the frame has finished
    // moving.
    Press(hud.m_poseButton);
    EXPECT_FALSE(Shown(hud.m_imageHandTips));
    EXPECT_TRUE(Shown(hud.m_maskGo));
    Press(hud.m_poseButton);  // while it moves: ignored
    screens.World().StepSeconds(0.6f);
    EXPECT_TRUE(hud.IsEnlarged());
    EXPECT_TRUE(VectorsNear(frame.GetPosition(), centre, 1e-3f));
    EXPECT_FLOAT_EQ(frame.GetLocalScale().x, GameUI::EnlargedScale);

    // The way back is driven by an injected tap on the screen rather than by Press, and the mask
    // must be gone once the frame is home.
    screens.World().Input().Tap(glm::vec2(100.f, 100.f));
    screens.World().StepSeconds(0.7f);
    EXPECT_FALSE(hud.IsEnlarged());
    EXPECT_FALSE(Shown(hud.m_maskGo));
    EXPECT_TRUE(VectorsNear(frame.GetPosition(), origin, 1e-3f));
    EXPECT_FLOAT_EQ(frame.GetLocalScale().x, 1.f);
}

TEST(GameUI, TheDisplayHooksIntoTheLevelWhileItLives)
{
    PoseScreensWorld screens;
    GameUI& hud = screens.Hud();
    screens.ShowHud();
    ASSERT_TRUE(screens.Level().OnProgressUpdate);
    // Calling the hook by hand stands in for the level's own report. It sets the bar's target,
    // which is why the target is checked and not the current value.
    screens.Level().OnProgressUpdate(0.4f);
    EXPECT_FLOAT_EQ(screens.Progress().TargetProgress(), 0.4f);
    ASSERT_TRUE(hud.m_coinsMultiplier);
    EXPECT_FALSE(Shown(hud.m_coinsMultiplier)) << "the multiplier panel waits for the level end";
    ASSERT_TRUE(hud.m_skipButton->OnRewardAdsSuccess);

    // The level outlives its display here, so a hook left in place would call into a destroyed
    // object. The step lets the destruction take effect before the hook is checked.
    Object::Destroy(hud.GetGameObject());
    screens.World().Step();
    EXPECT_FALSE(screens.Level().OnProgressUpdate) << "the level never calls into a display that is gone";
}
