#include "../flow/FlowWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "meta/StageSelectPopup.h"
#include "framework/Event/GlobalEvent.h"
#include "sdk/publisher/PublisherSdk.h"
#include "support/game/LevelEndAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Counts how often the begin screen is shown again.
class BeginScreenProbe : public Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

// What one level change looked like, frame by frame, from the event to the end of the fade-out.
struct Transition {
    int fadeInFrames = -1;       // overlay from clear to opaque
    int loadedFrame = -1;        // the new level scene loaded
    int opaqueAfterLoad = -1;    // frames the overlay stayed opaque after the load
    int fadeOutFrames = -1;      // overlay from opaque to clear
    bool opaqueWhileSwapping = true;
    std::vector<std::string> scenes;
};

TestWorldOptions GameOptions()
{
    TestWorldOptions options = GameWorldOptions();
    options.firstScene = "Boot";
    options.filePrefs = true;
    options.placeholderLevels = true;  // the level sequence itself; the levels are played elsewhere
    return options;
}

class FreshInstall : public ::testing::Test {
protected:
    FreshInstall() : world(GameOptions()) {}

    // Ends the level in play by tapping its placeholder and follows the change to the next one.
    Transition Finish()
    {
        LevelEndAnswers::CloseMenuGuides(world);
        InputInjector::Current().Tap({Screen::Width() * 0.5f, Screen::Height() * 0.5f});
        EXPECT_TRUE(world.StepUntil([] { return Funnel().IsLevelLoading(); }, 5)) << "the tap ends the level";
        return Follow([] {});
    }
    Transition Dispatch(const std::string& key) { return Follow([key] { GlobalEvent::DispatchEvent(key); }); }

    template <class Action>
    Transition Follow(Action action)
    {
        Transition t;
        const std::size_t traced = SceneManager::Trace().size();
        action();
        int frame = 0;
        int opaqueAt = -1;
        int fadeOutStart = -1;
        while (frame < 600) {
            world.Step();
            ++frame;
            const float alpha = OverlayColor().a;
            const bool swapped = SceneManager::Trace().size() > traced;
            if (opaqueAt < 0 && alpha == 1.f) {
                opaqueAt = frame;
            }
            if (swapped && t.loadedFrame < 0 && alpha < 1.f) {
                t.opaqueWhileSwapping = false;
            }
            if (t.loadedFrame < 0 && !Funnel().IsLevelLoading() && CurrentPlaceholder() != nullptr && swapped) {
                t.loadedFrame = frame;
            }
            if (t.loadedFrame >= 0 && fadeOutStart < 0 && alpha < 1.f) {
                fadeOutStart = frame;
            }
            if (fadeOutStart >= 0 && alpha == 0.f) {
                t.fadeOutFrames = frame - fadeOutStart + 1;
                break;
            }
        }
        t.fadeInFrames = opaqueAt;
        t.opaqueAfterLoad = fadeOutStart - t.loadedFrame;
        t.scenes = SceneTraceSince(traced);
        return t;
    }

    std::vector<std::string> ErrorLinesWith(const std::string& text) const
    {
        std::vector<std::string> lines;
        for (const auto& line : world.Log().Lines()) {
            if (line.text.find(text) != std::string::npos) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    mutable TestWorld world;
};

}  // namespace

TEST_F(FreshInstall, StartsAtLevelOneAndPlaysTheLevelSequenceThroughItsFunnelEvents)
{
    // Start-up: the creation steps ran in the first scene's load, before any frame.
    ASSERT_NE(LevelManager::Instance(), nullptr);
    const std::vector<std::string> versionLines{"CheckVersionStart.........", "App Version Code : 0",
                                                "CurrentVersion Code : 2", "HandleOverrideInstalLogic!!!",
                                                "CheckVersionEnd........."};
    std::vector<std::string> logged;
    for (const auto& line : world.Log().Lines()) {
        if (line.level == ELogLevel::Error &&
            std::find(versionLines.begin(), versionLines.end(), line.text) != versionLines.end()) {
            logged.push_back(line.text);
        }
    }
    EXPECT_EQ(logged, versionLines);
    EXPECT_EQ(Prefs::GetInt("VERSION_CODE"), 2);
    EXPECT_EQ(world.Sdk().Calls().front().name, "Initialize");
    EXPECT_EQ(OverlayColor(), Color::White);

    // The first level loads at once, without a fade, and the pose row's level clears the overlay.
    auto& begin = GameMainUIManager::Instance()->GameBeginUI()->GetGameObject().AddComponent<BeginScreenProbe>();
    begin.enables = 0;
    world.Step();
    EXPECT_EQ(SceneTraceSince(0), (std::vector<std::string>{"unload Untitled", "load Boot", "load Level"}));
    EXPECT_EQ(SceneManager::Trace().back().frame, 1);
    EXPECT_EQ(begin.enables, 1) << "the begin screen is shown before the first load too";
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    while (OverlayColor() == Color::White && Time::GetTime() < 2.0) {
        world.Step();
    }
    EXPECT_NEAR(Time::GetTime(), 0.5 + 1.0 / 60.0, 1.5 / 60.0) << "cleared by the level, half a second in";
    EXPECT_EQ(OverlayColor(), Color(0.f, 0.f, 0.f, 0.f)) << "at once, not faded";
    EXPECT_FALSE(GameManager::m_gameStart);
    ASSERT_TRUE(world.StepUntil([this] { return world.Find("LoadingUI") == nullptr; }, 60)) << "the loading screen goes";

    // The audition waits over level 1; its pick builds the level again in the new look.
    world.Tap("MainCanvas/BaseUI/AuditionUI(Clone)/Oufit_03");
    const Transition audition = Follow([this] { world.Tap("MainCanvas/BaseUI/AuditionUI(Clone)/Next"); });
    EXPECT_EQ(audition.scenes, (std::vector<std::string>{"unload Level", "load Level"}));
    EXPECT_EQ(audition.fadeInFrames, 6) << "the first fade takes 0.1 s";
    EXPECT_EQ(Prefs::GetInt("Cloth"), 10000040);
    world.StepSeconds(0.6f);  // the audition has gone

    // Each later level: fade in (0.5 s), show the menu again, unload the old scene and load the new
    // one, fade out 0.5 s after the load. Level 2 opens the stage map once; the player closes it.
    for (int level = 2; level <= 4; ++level) {
        if (level == 3) {
            ASSERT_TRUE(GameMainUIManager::Instance()->IsSagaMapShowing()) << "opened by itself at level 2";
            GameMainUIManager::Instance()->StageSelectPop()->OnExitButton();
            world.Step();
        }
        const Transition t = Finish();
        EXPECT_EQ(Prefs::GetInt("LEVEL"), level);
        EXPECT_EQ(Prefs::GetInt("PreviousLevel"), level - 1);
        EXPECT_EQ(t.scenes, (std::vector<std::string>{"unload Level", "load Level"})) << "level " << level;
        EXPECT_EQ(t.fadeInFrames, 30) << "level " << level;
        EXPECT_TRUE(t.opaqueWhileSwapping) << "level " << level;
        // The fade-out starts 0.5 s (30 frames) after the load; a new tween shows its first step a
        // frame later.
        EXPECT_EQ(t.opaqueAfterLoad, 31) << "level " << level;
        EXPECT_EQ(t.fadeOutFrames, 30) << "level " << level;
        EXPECT_EQ(begin.enables, level + 1) << "level " << level << ", and once for the audition's rebuild";
    }
    EXPECT_EQ(world.Sdk().RateUsCalls().size(), 1u) << "offered once, at level 3";
    EXPECT_EQ(Prefs::GetInt("RATE_US"), 1);

    // Retry and back reload the same level.
    for (const char* key : {"RetryFunnel", "BackFunnel"}) {
        const Transition t = Dispatch(key);
        EXPECT_EQ(t.scenes, (std::vector<std::string>{"unload Level", "load Level"})) << key;
        EXPECT_EQ(Prefs::GetInt("LEVEL"), 4) << key;
        EXPECT_EQ(t.fadeOutFrames, 30) << key;
    }

    // A skip reports the completion as skipped and advances.
    Dispatch("SkipFunnel");
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 5);
    const auto& calls = world.Sdk().Calls();
    const auto skipped = std::find_if(calls.begin(), calls.end(), [](const SdkCall& c) { return c.name == "MissionCompleted"; });
    ASSERT_NE(skipped, calls.end());
    EXPECT_EQ(skipped->params.back(), (AnalyticsParam{"CompletedType", std::string("Skip")}));

    // A replay of an earlier level returns to the current one on its end.
    Follow([] { Funnel().ReplayLevel(2); });
    EXPECT_EQ(Levels().CurLevel(), 2);
    // The menu reads the end of the replay and opens the stage map.
    if (GameMainUIManager::Instance()->IsSagaMapShowing()) {
        GameMainUIManager::Instance()->StageSelectPop()->OnExitButton();  // the map of an earlier opening
        world.Step();
    }
    ASSERT_FALSE(GameMainUIManager::Instance()->IsSagaMapShowing());
    Finish();
    EXPECT_EQ(Levels().CurLevel(), 5);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 5);
    EXPECT_EQ(Prefs::GetInt("PreviousLevel"), 4);
    EXPECT_TRUE(GameMainUIManager::Instance()->IsSagaMapShowing());
    EXPECT_FALSE(Funnel().IsReplayOnLastLeve) << "read once";
    GameMainUIManager::Instance()->StageSelectPop()->OnExitButton();
    world.Step();

    // On to the first photoshoot and the first show, each on its own scene.
    for (int level = 6; level <= 8; ++level) {
        Finish();
    }
    EXPECT_EQ(Finish().scenes, (std::vector<std::string>{"unload Level", "load Mini_Photoshoot"}));
    EXPECT_EQ(Finish().scenes, (std::vector<std::string>{"unload Mini_Photoshoot", "load Giselle"}));
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 10);
    EXPECT_EQ(ErrorLinesWith("Routine->Resume"), std::vector<std::string>{});

    // The next launch keeps the data, loads the stored level at once and clears the overlay then.
    world.Step();
    world.Log().Clear();
    world.Relaunch();
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "App Version Code : 2"));
    EXPECT_FALSE(world.Log().Contains("HandleOverrideInstalLogic!!!"));
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    EXPECT_EQ(Levels().CurLevel(), 10);
    EXPECT_EQ(SceneManager::Trace().back().name, "Giselle");
    EXPECT_EQ(OverlayColor().a, 0.f);
}
