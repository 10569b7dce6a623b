/*
 * Checks how a panel's anchors follow the screen's safe area and how a child can undo that fit.
 * Each test sets a screen, adds a fitter in one refresh mode and steps frames, then compares
 * anchors with inset divided by screen size. Device must run before the Fitter helper, since it
 * creates the canvas that the panels hang from. The modes differ only in when they fit, so those
 * tests change the area between frames and look for a reaction or for none.
 */
#include "TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "services/safearea/SafeAreaBinding.h"
#include "services/safearea/SafeAreaChildAntiFitter.h"
#include "services/safearea/SafeAreaFitter.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

using Vantel::SafeAreaChildAntiFitter;
using Vantel::SafeAreaFitter;

namespace {

class SafeAreaFixture : public ::testing::Test {
protected:
    TestWorld world;
    Canvas* canvas = nullptr;

    // The screen is configured before the canvas is first created. Later calls change only the
    // screen and reuse the canvas, which lets a table of cases run within one test.
    void Device(Vector2Int screen, std::optional<Rect> safeArea)
    {
        Screen::Configure(screen, safeArea);
        if (canvas == nullptr) {
            canvas = &MakeTestCanvas("Canvas");
        }
    }
    // A panel over the whole canvas with a fitter added in the given mode.
    SafeAreaFitter& Fitter(SafeAreaFitter::RefreshMode mode, int fitMode = SafeAreaFitter::FIT_MODE_ALL,
                           Vector2 anchorMin = Vector2(0.f), Vector2 anchorMax = Vector2(1.f))
    {
        GameObject& panel = GameObject::CreateUI("Panel", &canvas->GetTransform());
        panel.GetRectTransform()->SetAnchors(anchorMin, anchorMax);
        // With a zero size delta the panel spans exactly the area between its anchors, so the
        // anchors alone describe its place.
        panel.GetRectTransform()->SetSizeDelta(Vector2(0.f));
        panel.SetActive(false);  // fields are set before the fitter wakes
        auto& fitter = panel.AddComponent<SafeAreaFitter>();
        fitter._refreshMode = mode;
        fitter._fitMode = fitMode;
        // Waking happens here, so in OnAwake mode the panel is already fitted when the helper
        // returns, without a frame being stepped.
        panel.SetActive(true);
        return fitter;
    }
    static Vector2 Min(const SafeAreaFitter& f) { return f.GetGameObject().GetRectTransform()->GetAnchorMin(); }
    static Vector2 Max(const SafeAreaFitter& f) { return f.GetGameObject().GetRectTransform()->GetAnchorMax(); }
};

void ExpectAnchors(Vector2 actual, Vector2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

}  // namespace

TEST_F(SafeAreaFixture, FitsTheNamedSidesToTheSafeArea)
{
    struct Case {
        const char* name;
        Vector2Int screen;
        Rect safeArea;
        int fitMode;
        Vector2 expectedMin;
        Vector2 expectedMax;
    };
    const int all = SafeAreaFitter::FIT_MODE_ALL;
    // The rectangles are x, y, width, height with y counted from the bottom. In the first row the
    // lower anchor is 100 / 2400 = 0.0416667 and the upper one (100 + 2200) / 2400 = 0.9583333.
    // Sides that are not named stay at the panel's own 0 or 1.
    const std::vector<Case> cases{
        {"notch top and bottom", {1080, 2400}, {0.f, 100.f, 1080.f, 2200.f}, all, {0.f, 0.0416667f}, {1.f, 0.9583333f}},
        {"no insets", {720, 1280}, {0.f, 0.f, 720.f, 1280.f}, all, {0.f, 0.f}, {1.f, 1.f}},
        {"landscape notch", {2340, 1080}, {88.f, 0.f, 2164.f, 1080.f}, all, {0.0376068f, 0.f}, {0.9623932f, 1.f}},
        {"top only", {1080, 2400}, {0.f, 100.f, 1080.f, 2200.f}, SafeAreaFitter::Top, {0.f, 0.f}, {1.f, 0.9583333f}},
        {"left and bottom", {1000, 2000}, {50.f, 40.f, 900.f, 1900.f}, SafeAreaFitter::Left | SafeAreaFitter::Bottom,
         {0.05f, 0.02f}, {1.f, 1.f}},
    };
    for (const Case& c : cases) {
        Device(c.screen, c.safeArea);
        SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::OnAwake, c.fitMode);
        EXPECT_TRUE(fitter.AlreadyRefreshed()) << c.name;
        ExpectAnchors(Min(fitter), c.expectedMin, c.name);
        ExpectAnchors(Max(fitter), c.expectedMax, c.name);
        // The panel is switched off so that fitters of earlier rows take no part when the next row
        // changes the screen.
        fitter.GetGameObject().SetActive(false);
    }
}

TEST_F(SafeAreaFixture, SidesNotFittedKeepThePanelsOwnAnchors)
{
    Device({1000, 2000}, Rect{0.f, 100.f, 1000.f, 1800.f});
    // Only the lower anchor changes, to 100 / 2000 = 0.05. It replaces the panel's 0.3 rather than
    // being added to it or scaled by it.
    SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::OnAwake, SafeAreaFitter::Bottom, {0.2f, 0.3f}, {0.8f, 0.9f});
    ExpectAnchors(Min(fitter), {0.2f, 0.05f}, "bottom fitted");
    ExpectAnchors(Max(fitter), {0.8f, 0.9f}, "top kept");
}

TEST_F(SafeAreaFixture, OnStartModeIgnoresCreationAndLaterFrames)
{
    Device({1000, 2000}, Rect{0.f, 100.f, 1000.f, 1800.f});
    SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::OnStart);
    EXPECT_FALSE(fitter.AlreadyRefreshed()) << "not at creation";
    ExpectAnchors(Min(fitter), {0.f, 0.f}, "before the first frame");
    world.Step();
    ExpectAnchors(Min(fitter), {0.f, 0.05f}, "fitted on the first frame");
    // Fitting this area would give 200 / 2000 = 0.1, so a value still at 0.05 proves that no
    // second fit took place.
    Screen::Configure({1000, 2000}, Rect{0.f, 200.f, 1000.f, 1600.f});
    world.Step(3);
    ExpectAnchors(Min(fitter), {0.f, 0.05f}, "later frames do not refit");
}

TEST_F(SafeAreaFixture, AfterStartFitsAtTheEndOfTheFirstFrame)
{
    Device({1000, 2000}, Rect{0.f, 100.f, 1000.f, 1800.f});
    SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::AfterStart);
    // The question is put with the flag of a moment in the frame, and the fitter answers for its
    // own mode, before any frame has run.
    EXPECT_FALSE(fitter.ShouldRefresh(SafeAreaFitter::OnStart));
    EXPECT_TRUE(fitter.ShouldRefresh(SafeAreaFitter::AfterStart));
    world.Step();
    EXPECT_TRUE(fitter.AlreadyRefreshed());
    ExpectAnchors(Min(fitter), {0.f, 0.05f}, "after start");
}

TEST_F(SafeAreaFixture, UpdateOnceKeepsTryingUntilThereIsAPanel)
{
    Device({1000, 2000}, Rect{0.f, 100.f, 1000.f, 1800.f});
    // This object has no RectTransform, so the fitter wakes with no panel to work on.
    GameObject& plain = GameObject::Create("NoRect");
    plain.SetActive(false);
    auto& fitter = plain.AddComponent<SafeAreaFitter>();
    fitter._refreshMode = SafeAreaFitter::RefreshMode::OnUpdateOnce;
    plain.SetActive(true);
    world.Step(3);
    // A try without a panel must not count as the one refresh, or the fitter would stop trying
    // before SetPanel gives it something to fit.
    EXPECT_FALSE(fitter.AlreadyRefreshed());
    RectTransform& panel = *GameObject::CreateUI("Panel", &canvas->GetTransform()).GetRectTransform();
    panel.SetAnchors(Vector2(0.f), Vector2(1.f));
    fitter.SetPanel(&panel);
    world.Step();
    EXPECT_TRUE(fitter.AlreadyRefreshed());
    ExpectAnchors(panel.GetAnchorMin(), {0.f, 0.05f}, "the panel set later");
}

TEST_F(SafeAreaFixture, ContinuousModeRefitsOnlyWhenTheAreaChanges)
{
    Device({1000, 2000}, Rect{0.f, 100.f, 1000.f, 1800.f});
    SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::OnUpdateContinuously);
    EXPECT_TRUE(fitter.RefreshIsContinuous());
    world.Step();
    ExpectAnchors(Min(fitter), {0.f, 0.05f}, "first fit");
    RectTransform& rect = *fitter.GetGameObject().GetRectTransform();
    // Moving the anchors by hand serves as a probe: a refit would put the lower left back to (0,
    // 0.05), so finding 0.1 shows the frames left the panel alone.
    rect.SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
    world.Step(2);
    ExpectAnchors(Min(fitter), {0.1f, 0.1f}, "an unchanged area changes nothing");
    Screen::Configure({1000, 2000}, Rect{0.f, 200.f, 1000.f, 1600.f});
    world.Step();
    // The new area gives 200 / 2000 = 0.1 below and (200 + 1600) / 2000 = 0.9 above, and the
    // hand-set 0.1 on the left returns to 0.
    ExpectAnchors(Min(fitter), {0.f, 0.1f}, "a new area is fitted");
    ExpectAnchors(Max(fitter), {1.f, 0.9f}, "a new area is fitted");
    // With only the bottom named, the top goes back to the 1 it had at first, not to the fitted
    // 0.9. Changing the mode triggers a refit even though the area is the same.
    fitter._fitMode = SafeAreaFitter::Bottom;
    world.Step();
    ExpectAnchors(Max(fitter), {1.f, 1.f}, "a new fit mode is fitted from the first anchors");
}

TEST_F(SafeAreaFixture, FocusGainFitsAtOnceWhateverTheMode)
{
    Device({1000, 2000}, Rect{0.f, 100.f, 1000.f, 1800.f});
    SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::OnStart);
    world.Step();
    Screen::Configure({1000, 2000}, Rect{0.f, 300.f, 1000.f, 1400.f});
    // Focus is taken away first so that the next call is a real gain. The fit then gives 300 /
    // 2000 = 0.15, although OnStart mode ignores area changes on ordinary frames.
    InputInjector::Current().Focus(false);
    InputInjector::Current().Focus(true);
    world.Step(2);
    ExpectAnchors(Min(fitter), {0.f, 0.15f}, "after focus");
}

TEST_F(SafeAreaFixture, RefreshFlagsAndFitModesMatchByTheirBits)
{
    Device({720, 1280}, std::nullopt);
    SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::OnUpdateContinuously, SafeAreaFitter::Left | SafeAreaFitter::Top);
    EXPECT_TRUE(fitter.MatchRefreshFlag(SafeAreaFitter::OnUpdate | SafeAreaFitter::Continuous));
    // Once matches a continuous mode as well, so this match alone cannot tell the two kinds apart;
    // RefreshIsContinuous answers that.
    EXPECT_TRUE(fitter.MatchRefreshFlag(SafeAreaFitter::Once));
    EXPECT_FALSE(fitter.MatchRefreshFlag(SafeAreaFitter::OnStart));
    EXPECT_TRUE(fitter.MatchFitMode(SafeAreaFitter::Left));
    // Every bit asked for must be present. Left is set but Right is not, so sharing one side is
    // not enough.
    EXPECT_FALSE(fitter.MatchFitMode(SafeAreaFitter::Left | SafeAreaFitter::Right));
}

TEST_F(SafeAreaFixture, AntiFitterStretchesAChildBackToTheScreenEdges)
{
    Device({1000, 2000}, Rect{100.f, 100.f, 800.f, 1800.f});
    SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::OnAwake);
    GameObject& background = GameObject::CreateUI("Background", &fitter.GetTransform());
    RectTransform& rect = *background.GetRectTransform();
    rect.SetAnchors(Vector2(0.f), Vector2(1.f));
    rect.SetSizeDelta(Vector2(0.f));
    auto& anti = background.AddComponent<SafeAreaChildAntiFitter>();
    world.Step();
    EXPECT_TRUE(anti.ShouldAntiFit(SafeAreaFitter::Left));
    // Corner 0 is the lower left and corner 2 the upper right. The parent covers 100 to 900 across
    // and 100 to 1900 up, so reaching 0 and (1000, 2000) means all four insets were undone.
    const auto corners = rect.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.f, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0.f, 1e-2f);
    EXPECT_NEAR(corners[2].x, 1000.f, 1e-2f);
    EXPECT_NEAR(corners[2].y, 2000.f, 1e-2f);
}

TEST_F(SafeAreaFixture, AntiFitterOnlyUndoesSidesBothModesName)
{
    Device({1000, 2000}, Rect{100.f, 100.f, 800.f, 1800.f});
    SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::OnAwake, SafeAreaFitter::Left | SafeAreaFitter::Bottom);
    GameObject& background = GameObject::CreateUI("Background", &fitter.GetTransform());
    background.GetRectTransform()->SetAnchors(Vector2(0.f), Vector2(1.f));
    // The child is kept inactive until its mode is set, for the same reason as the panel in the
    // Fitter helper.
    background.SetActive(false);
    auto& anti = background.AddComponent<SafeAreaChildAntiFitter>();
    anti._antiFitMode = SafeAreaFitter::Left | SafeAreaFitter::Top;
    background.SetActive(true);
    world.Step();
    // The fitted parent starts at 0.1 of the screen and is 0.9 wide. Going back by 0.1 of the
    // screen is 0.1 / 0.9, about 0.111, in units of the parent's width, hence the negative anchor.
    ExpectAnchors(background.GetRectTransform()->GetAnchorMin(), {-0.1f / 0.9f, 0.f}, "left undone, bottom kept");
    ExpectAnchors(background.GetRectTransform()->GetAnchorMax(), {1.f, 1.f}, "top not fitted by the parent");
}

TEST_F(SafeAreaFixture, AntiFitterWhoseParentFitsLaterAppliesNothing)
{
    Device({1000, 2000}, Rect{100.f, 100.f, 800.f, 1800.f});
    // AfterStart makes the parent fit at the end of the first frame, later than the child's look
    // at it. The child does not look again in the following frames, so its anchors stay as they
    // were.
    SafeAreaFitter& fitter = Fitter(SafeAreaFitter::RefreshMode::AfterStart);
    GameObject& background = GameObject::CreateUI("Background", &fitter.GetTransform());
    background.GetRectTransform()->SetAnchors(Vector2(0.f), Vector2(1.f));
    background.AddComponent<SafeAreaChildAntiFitter>();
    world.Step(3);
    EXPECT_TRUE(fitter.AlreadyRefreshed());
    ExpectAnchors(background.GetRectTransform()->GetAnchorMin(), {0.f, 0.f}, "the parent fitted after the child looked");
}

TEST_F(SafeAreaFixture, BindingTellsWhetherTheScreenHasInsets)
{
    Device({720, 1280}, std::nullopt);
    EXPECT_FALSE(Vantel::SafeAreaBinding::IsSafeAreaInserts());
    Screen::Configure({720, 1280}, Rect{0.f, 0.f, 720.f, 1280.f});
    EXPECT_FALSE(Vantel::SafeAreaBinding::IsSafeAreaInserts());
    // This area leaves 60 units below and 1280 - 60 - 1180 = 40 above. A missing area and one
    // covering the whole screen both count as having no insets.
    Screen::Configure({720, 1280}, Rect{0.f, 60.f, 720.f, 1180.f});
    EXPECT_TRUE(Vantel::SafeAreaBinding::IsSafeAreaInserts());
    EXPECT_EQ(Vantel::SafeAreaBinding::SafeArea(), (Rect{0.f, 60.f, 720.f, 1180.f}));
}
