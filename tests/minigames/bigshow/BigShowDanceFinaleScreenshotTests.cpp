/*
 * Draws big show stages without a window, saves pictures of them and checks their layout in screen
 * pixels. Each test launches a show through the fixture, brings it to the wanted moment, and then
 * compares the boxes of the performer and the UI for overlap and for leaving the screen. Where a
 * box alone does not prove that something is drawn, the screen is rendered with and without the
 * object and the changed pixels are counted.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowDanceState.h"
#include "minigames/bigshow/BigShowDanceUI.h"
#include "minigames/bigshow/BigShowGiftBoxUI.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "support/game/BigShowStages.h"
#include "support/game/BigShowWorld.h"
#include "support/game/DanceTaps.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/ScreenBox.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {
using BigShowStages::DanceUI;
using BigShowStages::GiftBox;

constexpr int GiselleLevel = 10;
constexpr int SwanLakeLevel = 20;
constexpr float PerfectTap = 0.52f;
constexpr float EarlyTap = 0.9f;
constexpr float CircleShotScale = 0.75f;
constexpr float EdgePixels = 2.f;

ScreenBox BoxOf(const GameObject& object) { return RectOnScreen(*object.GetRectTransform()); }
// Takes the box by value, so the caller's box keeps its size. A box from (100, 50) to (200, 80)
// becomes (98, 48) to (202, 82), which leaves room for pixels drawn just over the border.
ScreenBox WithEdge(ScreenBox box)
{
    box.min -= Vector2(EdgePixels);
    box.max += Vector2(EdgePixels);
    return box;
}
// The borders count as inside, so a box that fills the screen exactly passes.
bool OnScreen(const ScreenBox& box)
{
    return box.min.x >= 0.f && box.min.y >= 0.f && box.max.x <= static_cast<float>(::Screen::Width()) &&
           box.max.y <= static_cast<float>(::Screen::Height());
}
// Her box depends on the camera she is seen through, so the stage has to be the one being shown,
// and its root must hold a camera.
ScreenBox PerformerOn(EBigShowType stage)
{
    const Camera* camera = BigShowCamera::FindStageCamera(BigShowWorld::Level().GetRootByShowType(stage));
    return DancerOnScreen(BigShowWorld::Performer().GetTransform(), *camera);
}

// A show drawn headless and started.
class BigShowStageShots : public ::testing::Test {
protected:
    // False when there is no OpenGL context to draw with.
    bool Launch(int level)
    {
        // The world is made before the device is asked for, and a false result tells the test to
        // skip before it uses the show.
        m_show = std::make_unique<BigShowWorld>(level, true);
        if (RenderDevice::Current() == nullptr) {
            return false;
        }
        // These are expectations because GoogleTest's fatal assertions can only be used in
        // functions that return void; a failure is recorded but Launch still returns true.
        EXPECT_TRUE(m_show->StepUntilStartScreen());
        EXPECT_TRUE(m_show->TapStart());
        return true;
    }
    // Valid only after Launch, which fills m_show; GoogleTest builds a new fixture for each test,
    // so no show is carried over.
    TestWorld& World() { return m_show->World(); }

    std::unique_ptr<BigShowWorld> m_show;
};
}  // namespace

// The dance stage after a perfect tap with the next circle closing: she stands clear of the bar,
// the hearts, the judgement and the tap area; the circle draws only where it stands.
TEST_F(BigShowStageShots, TheDanceStageMidDance)
{
    if (!Launch(GiselleLevel)) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(BigShowStages::SkipToStage(*m_show, EBigShowType::Dance));
    World().StepSeconds(1.f);  // the camera has glided to its place
    ASSERT_TRUE(DanceTaps::TapCircleAt(World(), DanceUI(), PerfectTap));
    ASSERT_TRUE(DanceTaps::StepUntilCircle(World(), DanceUI()));
    // Waits for the circle's value to come down to 0.75, so the picture shows it partly closed and
    // still short of the 0.52 used for the perfect tap.
    ASSERT_TRUE(World().StepUntil([] { return DanceUI().CurrentValue() <= CircleShotScale; }, 120));

    // Rendered before the circle is hidden, with no step between this picture and the second one,
    // so the circle is the only thing that was changed.
    const Texture2D shown = World().RenderScreen();
    SaveScreenshot(World(), "bigshow_dance_stage");
    const ScreenBox dancer = PerformerOn(EBigShowType::Dance);
    for (const auto& [name, box] : {std::pair{"judgement", BoxOf(DanceUI().m_imgText->GetGameObject())},
                                    {"score bar", BoxOf(*DanceUI().m_progressParent)},
                                    {"hearts", BoxOf(*DanceUI().m_heartParent)},
                                    {"tap area", BoxOf(*DanceUI().m_bottoms.front())}}) {
        EXPECT_FALSE(dancer.Overlaps(box)) << "performer " << dancer << ", " << name << " " << box;
        EXPECT_TRUE(OnScreen(box)) << name << " " << box;
    }
    EXPECT_GT(dancer.max.y - dancer.min.y, 300.f) << "she is large enough to read";

    DanceUI().m_circle->GetGameObject().SetActive(false);
    const Texture2D noCircle = World().RenderScreen();
    const ScreenBox circle = WithEdge(BoxOf(DanceUI().m_circle->GetGameObject()));
    // The last argument chooses the side of the box that is counted: true for the pixels inside
    // it, false for those outside.
    EXPECT_GT(ChangedPixels(shown, noCircle, circle, true), 1500) << "the circle draws around the button";
    EXPECT_EQ(ChangedPixels(shown, noCircle, circle, false), 0) << "and nowhere else";
}

// The fail panel: both offers read below her, clear of her and of each other.
TEST_F(BigShowStageShots, TheDanceStageFailPanel)
{
    if (!Launch(GiselleLevel)) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(BigShowStages::SkipToStage(*m_show, EBigShowType::Dance));
    // Early taps are repeated until the round is over. The assertion inside also ends the loop
    // when a tap cannot be made, which would otherwise spin for ever.
    while (!BigShowStages::DanceStage().Round().IsGameEnd()) {
        ASSERT_TRUE(DanceTaps::TapCircleAt(World(), DanceUI(), EarlyTap));
    }
    // The panel appears after a delay, so the half second on top gives it time to be on the
    // screen.
    World().StepSeconds(BigShowDanceState::FailPanelDelay + 0.5f);
    ASSERT_TRUE(LevelEndAnswers::IsOnScreen(DanceUI().m_RvReJump.Get()));
    SaveScreenshot(World(), "bigshow_dance_fail_panel");
    const ScreenBox dancer = PerformerOn(EBigShowType::Dance);
    const ScreenBox reJump = BoxOf(DanceUI().m_RvReJump->GetGameObject());
    const ScreenBox noThanks = BoxOf(DanceUI().m_noThanks->GetGameObject());
    EXPECT_FALSE(reJump.Overlaps(noThanks)) << reJump << " " << noThanks;
    for (const auto& [name, box] : {std::pair{"re-jump", reJump}, {"no thanks", noThanks}}) {
        EXPECT_FALSE(dancer.Overlaps(box)) << "performer " << dancer << ", " << name << " " << box;
        EXPECT_TRUE(OnScreen(box)) << name << " " << box;
    }
}

// A gift-box page: the reward's icon with its name above the next button, all on the screen and
// apart; then the coin page.
TEST_F(BigShowStageShots, TheGiftBoxRewardAndCoinPages)
{
    if (!Launch(SwanLakeLevel)) {
        GTEST_SKIP() << "no OpenGL context";
    }
    GlobalEvent::DispatchEvent("AutoCompleteLevel");
    // Completing the level does not open the gift box at once; whatever comes up before it is
    // answered until the box is active, within a limit of 900.
    ASSERT_TRUE(BigShowStages::AnswerEndUntil(World(), [] { return GiftBox().GetGameObject().IsActiveInHierarchy(); }, 900));
    ASSERT_TRUE(BigShowStages::TapOpen(World()));
    ASSERT_TRUE(World().StepUntil([] { return GiftBox().CanNext(); }, 400));
    SaveScreenshot(World(), "bigshow_gift_box");
    const ScreenBox icon = BoxOf(GiftBox().m_icon->GetGameObject());
    const ScreenBox name = BoxOf(GiftBox().m_itemName->GetGameObject());
    const ScreenBox next = BoxOf(GiftBox().m_nextButton->GetGameObject());
    for (const auto& [what, box] : {std::pair{"icon", icon}, {"name", name}, {"next", next}}) {
        EXPECT_TRUE(OnScreen(box)) << what << " " << box;
    }
    EXPECT_FALSE(icon.Overlaps(name)) << icon << " " << name;
    EXPECT_FALSE(icon.Overlaps(next)) << icon << " " << next;
    const Texture2D shown = World().RenderScreen();
    // The shadow is hidden together with the name, since it would otherwise stay in the second
    // picture as readable text.
    GiftBox().m_itemName->GetGameObject().SetActive(false);
    GiftBox().m_itemNameShadow->GetGameObject().SetActive(false);
    const Texture2D noName = World().RenderScreen();
    EXPECT_GT(ChangedPixels(shown, noName, WithEdge(name), true), 800) << "the name reads";
    // Both are shown again before paging on, so the pages that follow are drawn as the game left
    // them.
    GiftBox().m_itemName->GetGameObject().SetActive(true);
    GiftBox().m_itemNameShadow->GetGameObject().SetActive(true);

    // The coin text stays empty on the reward pages, so the loop taps through them without needing
    // to know how many there are. Waiting for the next button keeps the following tap from coming
    // too early.
    while (GiftBox().m_currency->GetText().empty()) {
        ASSERT_TRUE(BigShowStages::TapNext(World()));
        ASSERT_TRUE(World().StepUntil([] { return LevelEndAnswers::IsOnScreen(GiftBox().m_nextButton.Get()); }, 400));
    }
    // Lets the fade run out so that the saved picture shows the coin page at full strength.
    World().StepSeconds(BigShowGiftBoxUI::FadeSeconds);
    SaveScreenshot(World(), "bigshow_gift_box_coins");
    EXPECT_TRUE(OnScreen(BoxOf(GiftBox().m_currency->GetGameObject())));
}
