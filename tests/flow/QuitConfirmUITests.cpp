/*
 * Checks what the back key does once the start level is loaded. With m_askBeforeQuit off it
 * requests quitting at once; with it on it opens a question that stops game time and takes the
 * next back press for itself. The fixture loads the level, switches the flag on and drives keys
 * and taps as simulated input, while the headless and screenshot tests set up their own worlds.
 * The screenshot test measures the window's place, size and texts.
 */
#include "FlowWorld.h"
#include "engine/app/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "flow/QuitConfirmUI.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

namespace {

// Counts a timer on game time, as the levels' timed steps run.
class GameTimer : public Component {
public:
    int fired = 0;
    // The delay counts game time: at a time scale of 0.5 it lasts two seconds of stepping, and at
    // 0 it never runs out.
    void Start() override { Invoke("Fire", 1.f, &GameTimer::Fire); }
    void Fire() { ++fired; }
};

class QuitConfirmTest : public ::testing::Test {
protected:
    explicit QuitConfirmTest(TestWorldOptions options = StartSceneOptions()) : world(std::move(options))
    {
        // EXPECT rather than ASSERT, because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(StepUntilLevelLoaded(world));
        world.Step();
        EXPECT_FALSE(Game().m_askBeforeQuit) << "headless runs quit at once";
        Game().m_askBeforeQuit = true;  // as in a window
    }

    void PressBack()
    {
        InputInjector::Current().PressKey(EKeyCode::Escape);
        world.Step(2);  // down, then up
    }

    // The question, when it has been made.
    static QuitConfirmUI* Question() { return Game().GetGameObject().GetComponentInChildren<QuitConfirmUI>(true); }
    // Question also finds inactive objects, so a question that was closed is still returned. Only
    // its active state tells open from closed.
    static bool Asking() { return Question() != nullptr && Question()->GetGameObject().IsActiveInHierarchy(); }

    // Taps one of the question's buttons once its opening animation is over.
    void TapButton(const char* name)
    {
        world.StepSeconds(0.5f);
        world.Tap("GameManager/QuitConfirmUI(Clone)/UIRoot/Window/" + std::string(name));
        world.Step();
    }

    TestWorld world;
};

}  // namespace

// Does without the fixture, which would switch the asking on.
TEST(QuitConfirmHeadless, TheBackKeyWithNoScreenQuitsWithoutAsking)
{
    TestWorld world(StartSceneOptions());
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    EXPECT_FALSE(Game().m_askBeforeQuit);
    InputInjector::Current().PressKey(EKeyCode::Escape);
    // A single step, unlike PressBack, since the request has to be there in the frame in which the
    // key goes down.
    world.Step();
    EXPECT_TRUE(Application::QuitRequested()) << "in the frame of the key";
}

TEST_F(QuitConfirmTest, PlayStandsStillBehindTheQuestionUntilTheBackKeyClosesIt)
{
    auto& timer = GameObject::Create("Timer").AddComponent<GameTimer>();
    PlaceholderLevel* level = CurrentPlaceholder();
    ASSERT_NE(level, nullptr);
    // A value other than 1, so that bringing back the old scale can be told from a plain reset to
    // 1.
    Time::SetTimeScale(0.5f);

    PressBack();
    ASSERT_TRUE(Asking());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_EQ(Game().BackActionCount(), 1) << "the question is the screen the back key closes";
    const double gameTime = Time::GetTime();
    // At the earlier scale of 0.5 these four seconds would be two of game time, enough for the
    // one-second timer. A count of 0 therefore shows that the clock really stood still.
    world.StepSeconds(4.f);
    EXPECT_EQ(Time::GetTime(), gameTime);
    EXPECT_EQ(timer.fired, 0) << "no timed step fires behind the question";

    // A tap on the level behind it is held back.
    const std::size_t traced = SceneManager::Trace().size();
    world.Input().Tap(Vector2(Screen::Width() * 0.5f, Screen::Height() * 0.9f));
    world.Step(3);
    EXPECT_EQ(SceneTraceSince(traced), std::vector<std::string>{});
    EXPECT_EQ(CurrentPlaceholder(), level);

    // This press runs the back action the question has queued, so it closes the question instead
    // of asking for a quit, and the count falls from 1 to 0.
    PressBack();
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Time::TimeScale(), 0.5f) << "the time scale from before comes back";
    EXPECT_EQ(Game().BackActionCount(), 0);
    // 2.5 seconds at scale 0.5 give 1.25 seconds of game time, just past the timer's one second.
    world.StepSeconds(2.5f);
    EXPECT_EQ(timer.fired, 1) << "and play goes on";
}

TEST_F(QuitConfirmTest, KeepPlayingClosesTheQuestionAndQuitQuits)
{
    PressBack();
    ASSERT_TRUE(Asking());
    // Kept for comparison after the second press: closing hides the question, and the next press
    // must show that same object, not a second one.
    QuitConfirmUI* first = Question();
    TapButton("KeepPlayingBtn");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_FALSE(Application::QuitRequested());

    PressBack();
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Question(), first) << "the same question is shown again";
    TapButton("QuitBtn");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(QuitConfirmTest, AnOpenScreenStillTakesTheBackKeyFirst)
{
    // Holds a back action exactly as long as it is enabled. The action only counts and does not
    // close the screen, so the entry stays until the test deactivates the object.
    struct Closable : Component {
        int backs = 0;
        void OnEnable() override { Game().EnQueueBackAction(*this, [this] { ++backs; }); }
        void OnDisable() override { Game().DequeueBackAction(*this); }
    };
    auto& screen = GameObject::Create("Screen").AddComponent<Closable>();
    PressBack();
    EXPECT_EQ(screen.backs, 1);
    EXPECT_FALSE(Asking());

    // OnDisable takes the action out of the queue, which lets the next back press reach the
    // question.
    screen.GetGameObject().SetActive(false);
    PressBack();
    EXPECT_TRUE(Asking()) << "with the screen closed there is nothing left to go back from";
    EXPECT_EQ(screen.backs, 1);
}

// The question drawn over the first level: a small window in the middle of the screen whose texts
// fit, over a backdrop light enough to see the paused game.
TEST(QuitConfirmScreenshot, ASmallCentredWindowOverThePausedGame)
{
    TestWorldOptions options = StartSceneOptions(GameContent());
    options.rendering = true;
    TestWorld world(options);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    // The fade overlay and the loading screen must both be gone, or they would be in the picture.
    ASSERT_TRUE(world.StepUntil([&world] { return OverlayColor().a == 0.f && world.Find("LoadingUI") == nullptr; }));
    Game().m_askBeforeQuit = true;
    InputInjector::Current().PressKey(EKeyCode::Escape);
    world.StepSeconds(0.5f);

    GameObject* window = world.Find("GameManager/QuitConfirmUI(Clone)/UIRoot/Window");
    ASSERT_NE(window, nullptr);
    // Corners 0 and 2 lie diagonally opposite: their difference gives the width and height, their
    // mean the centre.
    const auto corners = window->GetRectTransform()->GetWorldCorners();
    const float width = corners[2].x - corners[0].x;
    const float height = corners[2].y - corners[0].y;
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, Screen::Width() * 0.5f, 1.f);
    EXPECT_NEAR((corners[0].y + corners[2].y) * 0.5f, Screen::Height() * 0.5f, 1.f);
    // On a screen of 720 x 1280 the window may cover at most 276,480 of the 921,600 square units.
    EXPECT_LT(width * height, 0.3f * Screen::Width() * Screen::Height()) << "it covers no more than it must";
    for (const Text* text : window->GetComponentsInChildren<Text>()) {
        const Vector2Int measured = text->GetFont()->MeasureText(text->GetFontSize(), text->GetText());
        const Rect& rect = text->GetRectTransform()->GetRect();
        EXPECT_LE(measured.x, rect.width) << text->GetText();
        EXPECT_LE(measured.y, rect.height) << text->GetText();
    }
    const Screenshot shot = SaveScreenshot(world, "quit_confirmation");
    // More than five colours is a rough sign that something was drawn and the frame is not blank.
    EXPECT_GT(shot.colours, 5) << shot.file;
}
