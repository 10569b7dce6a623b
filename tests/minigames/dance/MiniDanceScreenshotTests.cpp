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
#include "minigames/dance/MiniDanceDownButton.h"
#include "minigames/dance/MiniDanceUI.h"
#include "minigames/dance/MiniGame_Dance.h"
#include "support/game/DanceWorld.h"
#include "support/game/ScreenBox.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr int PlainLevel = 22;
constexpr float PerfectTap = 0.52f;
constexpr float CircleShotScale = 0.75f;  // the next circle a third of the way in
constexpr float EdgePixels = 2.f;

// A dance level drawn headless, launched and set up.
class MiniDanceScreenshot : public ::testing::Test {
protected:
    // False when there is no OpenGL context to draw with.
    bool Launch(int level)
    {
        m_game = std::make_unique<DanceWorld>(level, true);
        if (RenderDevice::Current() == nullptr) {
            return false;
        }
        EXPECT_TRUE(m_game->StepUntilReady());
        return true;
    }
    TestWorld& World() { return m_game->World(); }
    static MiniDanceUI& Screen() { return DanceWorld::Screen(); }
    static ScreenBox Dancer()
    {
        return DancerOnScreen(DanceWorld::Game().Dancer()->GetTransform(), *Camera::Main());
    }
    static ScreenBox BoxOf(const GameObject& object) { return RectOnScreen(*object.GetRectTransform()); }
    [[nodiscard]] static bool OnScreen(const ScreenBox& box)
    {
        return box.min.x >= 0.f && box.min.y >= 0.f && box.max.x <= static_cast<float>(::Screen::Width()) &&
               box.max.y <= static_cast<float>(::Screen::Height());
    }
    // A box with the pixel its edges blend into when drawn.
    static ScreenBox WithEdge(ScreenBox box)
    {
        box.min -= Vector2(EdgePixels);
        box.max += Vector2(EdgePixels);
        return box;
    }

    std::unique_ptr<DanceWorld> m_game;
};
}  // namespace

// Mid-dance, after a perfect tap, with the next circle closing: her whole figure stands clear of
// the score bar, the hearts, the judgement word and the tap area, and the circle and the word each
// draw where they stand.
TEST_F(MiniDanceScreenshot, MidDanceWithACircleAndAJudgement)
{
    if (!Launch(PlainLevel)) {
        GTEST_SKIP() << "no OpenGL context";
    }
    ASSERT_TRUE(m_game->PressStart());
    ASSERT_TRUE(m_game->TapCircleAt(PerfectTap));
    ASSERT_TRUE(m_game->StepUntilCircle());
    ASSERT_TRUE(World().StepUntil([] { return Screen().CurrentValue() <= CircleShotScale; }, 120));
    const GameObject& word = Screen().m_imgText->GetGameObject();
    ASSERT_TRUE(word.IsActiveSelf()) << "the last judgement still reads";
    EXPECT_EQ(Screen().m_imgText->GetSprite(), Screen().GetSpriteByDanceState(EMiniDanceState::Perfect));

    const Texture2D shown = World().RenderScreen();
    SaveScreenshot(World(), "mini_dance_mid_dance");
    const ScreenBox dancer = Dancer();
    const ScreenBox judgement = BoxOf(word);
    const ScreenBox bar = BoxOf(*Screen().m_progressParent);
    const ScreenBox hearts = BoxOf(*Screen().m_heartParent);
    const ScreenBox tapArea = BoxOf(*Screen().m_bottoms.front());
    for (const auto& [name, box] : {std::pair{"judgement", judgement}, {"score bar", bar}, {"hearts", hearts}, {"tap area", tapArea}}) {
        EXPECT_FALSE(dancer.Overlaps(box)) << "dancer " << dancer << ", " << name << " " << box;
        EXPECT_TRUE(OnScreen(box)) << name << " " << box;
    }
    EXPECT_GT(dancer.max.y - dancer.min.y, 300.f) << "she is large enough to read";
    EXPECT_GE(dancer.min.y, 0.f);
    EXPECT_LE(dancer.max.y, static_cast<float>(shown.GetHeight()));

    // The same frame without the circle, then without the word: each changes only its own place.
    Screen().m_circle->GetGameObject().SetActive(false);
    const Texture2D noCircle = World().RenderScreen();
    const ScreenBox circle = WithEdge(BoxOf(Screen().m_circle->GetGameObject()));
    EXPECT_GT(ChangedPixels(shown, noCircle, circle, true), 1500) << "the circle draws around the button";
    EXPECT_EQ(ChangedPixels(shown, noCircle, circle, false), 0) << "and nowhere else";
    Screen().m_imgText->GetGameObject().SetActive(false);
    const Texture2D noWord = World().RenderScreen();
    EXPECT_GT(ChangedPixels(noCircle, noWord, WithEdge(judgement), true), 5000) << "the judgement word draws in its band";
    EXPECT_EQ(ChangedPixels(noCircle, noWord, WithEdge(judgement), false), 0) << "and nowhere else";
}

// The first dance level: its start screen with the first-time hint, then the guide holding the
// first circle with its own hint; every word reads clear of her and of the buttons.
TEST_F(MiniDanceScreenshot, TheFirstDanceStartsWithItsHintAndHoldsItsFirstCircle)
{
    if (!Launch(14)) {
        GTEST_SKIP() << "no OpenGL context";
    }
    World().StepSeconds(0.5f);
    const GameObject& firstTip = Screen().m_levelCtaText->GetGameObject();
    ASSERT_TRUE(firstTip.IsActiveSelf()) << "a first-time player is told what to do";
    SaveScreenshot(World(), "mini_dance_start");
    const ScreenBox dancer = Dancer();
    const ScreenBox tip = BoxOf(firstTip);
    const ScreenBox start = BoxOf(Screen().m_startButton->GetGameObject());
    EXPECT_FALSE(dancer.Overlaps(tip)) << "dancer " << dancer << ", hint " << tip;
    EXPECT_FALSE(start.Overlaps(tip)) << "start " << start << ", hint " << tip;
    EXPECT_TRUE(OnScreen(tip)) << "hint " << tip;

    ASSERT_TRUE(m_game->PressStart());
    EXPECT_FALSE(firstTip.IsActiveSelf()) << "once started, the hint goes";
    ASSERT_TRUE(World().StepUntil([] { return Screen().IsGuidePaused(); }, 600));
    SaveScreenshot(World(), "mini_dance_guide");
    const ScreenBox guide = BoxOf(*Screen().m_tips);
    const ScreenBox circle = BoxOf(Screen().m_circle->GetGameObject());
    EXPECT_FALSE(Dancer().Overlaps(guide)) << "dancer " << Dancer() << ", guide " << guide;
    EXPECT_FALSE(circle.Overlaps(guide)) << "circle " << circle << ", guide " << guide;
    EXPECT_TRUE(OnScreen(guide)) << "guide " << guide;
}
