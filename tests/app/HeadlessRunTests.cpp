#include "../flow/FlowWorld.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Screen.h"
#include "services/sound/SoundManagerPlayer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The groups of the sound manager's sources that are sounding now.
std::set<std::string> SoundingGroups()
{
    // A set, so several sources on one group count once and the test can compare group names
    // directly.
    std::set<std::string> groups;
    for (const AudioSource* source : SoundManagerPlayer::Instance()->GetGameObject().GetComponents<AudioSource>()) {
        // A muted or unrouted source does not count, even while it plays.
        if (source->IsPlaying() && !source->IsMuted() && source->GetOutputGroup()) {
            groups.insert(source->GetOutputGroup()->GetName());
        }
    }
    return groups;
}

}  // namespace

TEST(HeadlessRun, TheGamePlaysItsMusicAndItsEffectsTogether)
{
    TestWorldOptions options = StartSceneOptions(GameContent());
    TestWorld world(options);
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    ASSERT_TRUE(world.StepUntil([] { return SoundingGroups().contains("BGM"); }, 600)) << world.Audio().Dump();
    ASSERT_TRUE(world.StepUntil([&world] { return OverlayColor().a == 0.f && world.Find("LoadingUI") == nullptr; }))
        << "the start overlay and the loading screen go";

    // The audition over level 1 first: the pick builds the level again.
    world.Tap("MainCanvas/BaseUI/AuditionUI(Clone)/Oufit_01");
    world.Tap("MainCanvas/BaseUI/AuditionUI(Clone)/Next");
    ASSERT_TRUE(world.StepUntil([] { return Funnel().IsLevelLoading(); }, 5));
    ASSERT_TRUE(StepUntilLevelLoaded(world));
    ASSERT_TRUE(world.StepUntil([] { return OverlayColor().a == 0.f; }));
    world.StepSeconds(0.6f);  // the audition has gone
    const int clicks = world.Audio().Count(EAudioAction::OneShot, "Audio/click_sfx");

    InputInjector::Current().Tap({Screen::Width() * 0.5f, Screen::Height() * 0.5f});
    ASSERT_TRUE(world.StepUntil([] { return SoundingGroups().contains("SFX"); }, 5)) << "the placeholder's click";
    EXPECT_EQ(SoundingGroups(), (std::set<std::string>{"BGM", "SFX"}));
    EXPECT_EQ(world.Audio().Count(EAudioAction::OneShot, "Audio/click_sfx"), clicks + 1);

    ASSERT_TRUE(StepUntilLevelLoaded(world));
    world.StepSeconds(2.f);
    EXPECT_TRUE(SoundingGroups().contains("BGM")) << "the music goes on into the next level";
    // The version check and the audition's close trace their steps at error level on purpose, and
    // the menu's popups whose templates are not shipped yet report that; nothing else may warn.
    const std::set<std::string> startUpTrace{"CheckVersionStart.........", "App Version Code : 0", "CurrentVersion Code : 2",
                                             "HandleOverrideInstalLogic!!!", "CheckVersionEnd.........", "exit"};
    const auto popupNotShipped = [](const std::string& text) {
        return text.starts_with("未加载到对应资源：UI/") || text.starts_with("PrefabRegistry->Find: no template UI/");
    };
    for (const LogLine& line : world.Log().Lines()) {
        EXPECT_TRUE(line.level < ELogLevel::Warning || startUpTrace.contains(line.text) || popupNotShipped(line.text)) << line.text;
    }
}
