/*
 * Checks the game manager as the process-wide owner of start-up, quality, back key handling,
 * screen fades, the dressing room and its one-second tick. The fixture creates a world from the
 * start scene, and the tests advance it by frames or seconds because most results depend on time.
 * Some cases build their own worlds to vary the device memory or the content. The version check is
 * read back from the log, and a relaunch shows what the stored prefs carry over to the next start.
 * The loading screen is covered last, since it runs over the same start-up frames.
 */
#include "FlowWorld.h"
#include "dancer/PoseLevel.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Quality.h"
#include "flow/LoadingUI.h"
#include "meta/CurrencyUI.h"
#include "meta/DressSceneController.h"
#include "sdk/publisher/PublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/BannerBackgroundController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GameManagerTest : public ::testing::Test {
protected:
    // The options are a parameter so that a derived fixture can start the world differently.
    explicit GameManagerTest(TestWorldOptions options = StartSceneOptions()) : world(std::move(options)) {}

    void PressBack()
    {
        InputInjector::Current().PressKey(EKeyCode::Escape);
        world.Step(2);  // down, then up
    }

    // The lines of the version check, in order.
    std::vector<std::string> VersionLines() const
    {
        // Collects from the start line to the first end line, both included, so a second check in
        // the same log is ignored. Without a start line the result is empty.
        std::vector<std::string> lines;
        bool inside = false;
        for (const auto& line : world.Log().Lines()) {
            inside = inside || line.text == "CheckVersionStart.........";
            if (inside) {
                lines.push_back(line.text);
            }
            if (line.text == "CheckVersionEnd.........") {
                break;
            }
        }
        return lines;
    }

    // Mutable because VersionLines is const and still has to call Log() on the world.
    mutable TestWorld world;
};

class GameManagerRelaunchTest : public GameManagerTest {
protected:
    GameManagerRelaunchTest() : GameManagerTest(StartSceneOptions(FlowContent(), true)) {}
};

// Records each back action it runs.
class Screen : public Component {
public:
    std::vector<std::string>* runs = nullptr;
    // The component itself is the key of its action, so Hide removes exactly this screen's entry
    // wherever it stands in the queue. The stored lambda uses this and may run only while the
    // screen is alive.
    void Show() { Game().EnQueueBackAction(*this, [this] { runs->push_back(GetGameObject().GetName()); }); }
    void Hide() { Game().DequeueBackAction(*this); }
};

}  // namespace

TEST_F(GameManagerTest, CreationStepSetsUpTheProcessAndRunsTheCleanUpOnAFreshInstall)
{
    EXPECT_EQ(Quality::GetVSyncCount(), -1);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Game().GetGameObject().GetScene().Name(), SceneManager::PersistentSceneName);
    EXPECT_TRUE(world.Sdk().IsInitialized());
    EXPECT_TRUE(Game().IsCoreInitialized);
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    EXPECT_EQ(OverlayColor(), Color::White);
    EXPECT_EQ(Quality::GetLevel(), 3) << "4096 MB";
    // With no stored version the check reads 0, which is below 2, so the clean-up line appears
    // between the version lines and the end line.
    EXPECT_EQ(VersionLines(), (std::vector<std::string>{"CheckVersionStart.........", "App Version Code : 0",
                                                        "CurrentVersion Code : 2", "HandleOverrideInstalLogic!!!",
                                                        "CheckVersionEnd........."}));
    // The version lines are logged at error level although nothing has failed.
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "CheckVersionStart........."));
    EXPECT_EQ(Prefs::GetInt("VERSION_CODE"), 2);
    EXPECT_TRUE(Prefs::HasKey("UNLOCKED_ITEMS")) << "the saved-data clean-up ran";
    EXPECT_EQ(Levels().CurLevel(), 1);
}

TEST_F(GameManagerRelaunchTest, TheNextLaunchSkipsTheCleanUpAndReadsTheStoredLevels)
{
    Levels().ChangeCurLevel(5);
    world.Step();
    // The log is emptied before the relaunch, otherwise VersionLines would return the lines of the
    // first launch.
    world.Log().Clear();
    world.Relaunch();
    world.Step();
    // The stored 2 equals the current 2, so the clean-up line is absent.
    EXPECT_EQ(VersionLines(), (std::vector<std::string>{"CheckVersionStart.........", "App Version Code : 2",
                                                        "CurrentVersion Code : 2", "CheckVersionEnd........."}));
    EXPECT_EQ(Levels().CurLevel(), 5);
    EXPECT_EQ(Levels().PreviousLevel(), 1);
}

TEST(GameManagerVersion, ARefusedCleanUpKeepsTheOldVersionForTheNextStart)
{
    TestWorld world(StartSceneOptions(FlowContent("faulty")));  // no "Items" table
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "HandleOverrideInstalLogic!!!"));
    // The version is stored only after the clean-up has succeeded. With no key written, the next
    // start reads 0 again and repeats the clean-up.
    EXPECT_FALSE(Prefs::HasKey("VERSION_CODE"));
}

TEST(GameManagerQuality, DevicesBelow3097MegabytesGetTheLowestQuality)
{
    // 3096 and 3097 enclose the limit: the first gets level 0, the second level 3, and more memory
    // does not raise it further.
    for (const auto& [memory, quality] : std::vector<std::pair<int, int>>{{3096, 0}, {3097, 3}, {8000, 3}}) {
        auto options = StartSceneOptions();
        options.memoryMb = memory;
        TestWorld world(options);
        EXPECT_EQ(Quality::GetLevel(), quality) << memory << " MB";
        EXPECT_EQ(Game().OriginQuality(), quality);
        // Dropping to 0 gives the return something to undo at 3097 and 8000 MB; at 3096 MB the
        // level is 0 already.
        Game().SetQuality(0);
        Game().ReturnToOriginQuality();
        EXPECT_EQ(Quality::GetLevel(), quality);
    }
}

TEST_F(GameManagerTest, TheBannerBackgroundOfTheStartSceneIsKeptHiddenEverySecond)
{
    BannerBackgroundController* banner = Game().m_bannerBackgroundController.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(BannerBackgroundController::Instance(), banner);
    GameObject* strip = world.Find("BannerCanvas/BannerBackground");
    GameObject* spacer = world.Find("BannerCanvas/BottomSpace");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(spacer, nullptr);
    // A reported height of 100 sizes the background to 120, yet the strip stays hidden: the size
    // is updated without showing it.
    world.Sdk().RaiseBannerStatus(100);
    EXPECT_EQ(banner->BackgroundRect()->GetSizeDelta().y, 120.f);
    EXPECT_FALSE(strip->IsActiveSelf());

    // The world now stands at 1.1 s, just past the first tick. Both objects are switched on and
    // one more second leads to 2.1 s, so the tick at 2 s is the one that hides them.
    world.StepSeconds(1.1f);
    strip->SetActive(true);
    spacer->SetActive(true);
    world.StepSeconds(1.f);
    EXPECT_FALSE(strip->IsActiveSelf()) << "the game manager's second tick hides it again";
    EXPECT_FALSE(spacer->IsActiveSelf());
}

TEST_F(GameManagerTest, RewardedReadinessIsPolledEverySecondFromTheFirstSecondOn)
{
    world.Sdk().SetRewardedReady(true);
    // At 0.9 s no poll has run, so the helper still answers false although the SDK is ready. At
    // 1.1 s the first poll has passed the value on.
    world.StepSeconds(0.9f);
    EXPECT_FALSE(AdsHelper::IsRewardAdReady());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(AdsHelper::IsRewardAdReady());
    world.Sdk().SetRewardedReady(false);
    // The answer is kept between polls, so the change to false shows only after the next tick.
    world.StepSeconds(1.f);
    EXPECT_FALSE(AdsHelper::IsRewardAdReady());
}

TEST_F(GameManagerTest, BackKeyRunsTheOldestScreensActionAndQuitsWhenNoneIsShown)
{
    world.Step();
    std::vector<std::string> runs;
    auto make = [&runs](const char* name) {
        auto& screen = GameObject::Create(name).AddComponent<Screen>();
        screen.runs = &runs;
        return &screen;
    };
    Screen* a = make("A");
    Screen* b = make("B");
    a->Show();
    b->Show();
    PressBack();
    EXPECT_EQ(runs, std::vector<std::string>{"A"}) << "first in, first out";
    // The action stays queued until its screen hides. An action that does not call Dequeue
    // therefore runs again on the next back key, as the second "A" below shows.
    EXPECT_EQ(Game().BackActionCount(), 2) << "running an action does not remove it";

    // A closing screen removes its own action, not the oldest one.
    b->Hide();
    PressBack();
    EXPECT_EQ(runs, (std::vector<std::string>{"A", "A"}));
    a->Hide();
    b->Show();
    PressBack();
    EXPECT_EQ(runs, (std::vector<std::string>{"A", "A", "B"}));

    // A screen destroyed without hiding leaves no live action behind.
    Object::Destroy(b->GetGameObject());
    // One frame completes the destruction before the key is pressed.
    world.Step();
    EXPECT_FALSE(Application::QuitRequested());
    PressBack();
    // Still three runs: the destroyed screen's entry was passed over, and with no live action left
    // the key asked to quit.
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(GameManagerTest, FadeTimesFollowTheNextFadeSettings)
{
    // Starts a fade and counts the frames until its callback arrives. The limit of 100 frames
    // turns a fade that never ends into a failed comparison and not an endless loop.
    auto framesToFinish = [this](auto start) {
        bool done = false;
        start([&done] { done = true; });
        int frames = 0;
        while (!done && frames < 100) {
            world.Step();
            ++frames;
        }
        return frames;
    };
    // At 60 frames per second 0.1 s is 6 frames and 0.5 s is 30 frames.
    EXPECT_EQ(framesToFinish([](auto cb) { Game().FadeIn(cb); }), 6) << "the first fade-in lasts 0.1 s";
    EXPECT_EQ(OverlayColor(), Color(0.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(framesToFinish([](auto cb) { Game().FadeOut(cb); }), 30) << "later fades last 0.5 s";
    EXPECT_EQ(OverlayColor().a, 0.f);

    // Applies to the next fade-in only: it begins at alpha 1 and lasts 0.01 s, while the fade-out
    // that follows takes its usual 30 frames.
    Game().SetFadeInFrom(1.f, 0.01f);
    Game().FadeIn(nullptr);
    EXPECT_EQ(OverlayColor().a, 1.f) << "starts opaque";
    EXPECT_EQ(framesToFinish([](auto cb) { Game().FadeOut(cb); }), 30) << "the fade-out after it lasts 0.5 s";

    Game().FadeIn(nullptr);
    // 15 of 30 frames is half of the fade, so alpha should be near 0.5. The wide bounds leave the
    // easing curve open.
    world.Step(15);
    const float halfway = OverlayColor().a;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    // Called in the middle of a fade, it must clear the overlay at once without waiting for the
    // fade to end.
    Game().ResetUI();
    EXPECT_EQ(OverlayColor(), Color(0.f, 0.f, 0.f, 0.f));
}

TEST_F(GameManagerTest, DressingRoomIsMadeOnceParkedHiddenAndShownWithTheCoinDisplay)
{
    world.Step();
    DressSceneController* room = Game().DressSceneController();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->GetGameObject().IsActiveSelf());
    EXPECT_EQ(room->GetTransform().GetPosition(), glm::vec3(0.f, -500.f, 0.f));
    EXPECT_EQ(room->GetGameObject().GetScene().Name(), SceneManager::PersistentSceneName);

    CurrencyUI& coins = *CurrencyUI::Instance();
    // The coin display is hidden before the room opens, so that closing the room has a hidden
    // state to bring back.
    coins.m_root->SetActive(false);
    int hides = 0;
    GameManager::OnDressSceneHide.Set(Game(), [&hides] { ++hides; });

    // Without a pose level no camera is touched, and the coin display still comes back.
    Game().SetDressSceneShowHide(true);
    EXPECT_TRUE(room->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(coins.m_root->IsActiveSelf());
    coins.Hide();
    EXPECT_TRUE(coins.m_root->IsActiveSelf()) << "locked while the room shows";
    Game().SetDressSceneShowHide(false);
    EXPECT_FALSE(room->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(coins.m_root->IsActiveSelf()) << "back to its recorded state";
    EXPECT_EQ(hides, 1);

    // The pose level names the objects to hide while the room is shown. Its camera goes off when
    // the room opens and comes back on when it closes.
    GameObject& pose = GameObject::Create("PoseLevel");
    GameObject& poseCamera = GameObject::Create("PoseCamera");
    pose.AddComponent<PoseLevel>().m_dressNeedHideObjs.push_back(Handle<GameObject>(&poseCamera));
    Game().SetDressSceneShowHide(true);
    EXPECT_FALSE(poseCamera.IsActiveSelf());
    Game().SetDressSceneShowHide(false);
    EXPECT_TRUE(poseCamera.IsActiveSelf());
}

TEST_F(GameManagerTest, LoadingBarFillsAfterItsDelayThenRemovesItselfOnce)
{
    GameObject* screen = world.Find("LoadingUI");
    ASSERT_NE(screen, nullptr);
    // The handle turns false once the object is destroyed, so it can still be tested at the end,
    // when the raw pointer and the bar reference must no longer be used.
    Handle<GameObject> loading(screen);
    Image& bar = *screen->GetComponent<LoadingUI>()->m_progressFg;
    world.Step();
    EXPECT_EQ(bar.GetFillAmount(), 0.f);
    world.StepSeconds(0.45f);
    EXPECT_EQ(bar.GetFillAmount(), 0.f) << "waits its start delay";
    // The checks fall at about 0.47 s, 0.77 s and 1.07 s: still empty, roughly half full, and
    // removed.
    world.StepSeconds(0.3f);
    EXPECT_GT(bar.GetFillAmount(), 0.3f);
    EXPECT_LT(bar.GetFillAmount(), 0.7f);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(loading);
    // A count of exactly 1 shows that the end of loading asked for the banner a single time.
    EXPECT_EQ(world.Log().CountContaining("ShowBanners -> isSuccess = True"), 1);
}
