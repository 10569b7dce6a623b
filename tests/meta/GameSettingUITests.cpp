/*
 * These tests start the game from its first scene, open the settings screen from the menu and tap
 * its controls. The first follows each switch through its stored preference, its visible face and
 * its effect on sound or haptics, then relaunches the game to see that the choices were kept. The
 * second checks the buttons that open the publisher's dialogs and the tap that closes the screen.
 * In the stored switches 1 means off and 0 means on.
 */
#include "../flow/FlowWorld.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "meta/GameSettingUI.h"
#include "sdk/haptics/HapticsRecorder.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/haptics/VibrationSwitch.h"
#include "services/sound/SoundManagerPlayer.h"

#include <gtest/gtest.h>

namespace {
const std::string Screen = "MainCanvas/GameSettingUI";
const std::string Window = Screen + "/Window";
const std::string Music = "Audio/bg_music_01";  // the first level's background music
const std::string Effect = "Audio/start_button";

// The game from its first scene at level 2, on file preferences so that a relaunch keeps them.
class SettingsWorld {
public:
    SettingsWorld() : world(Options()) { Boot(); }

    void Boot()
    {
        // The preferences are written before the scene loads, so that the start already finds the
        // level and the screens to leave out.
        Prefs::SetInt(LevelManager::LEVEL_KEY, 2);
        Prefs::SetInt(GameMainUIManager::SHOW_AUDITION_UI, 1);
        Prefs::SetInt(GameBeginUI::AUTO_SHOW_SAGA_MAP_UI + "1", 1);  // the stage map would open over the menu
        SceneManager::LoadScene("Boot");
        EXPECT_TRUE(StepUntilLevelLoaded(world));
        // Waiting for the loading screen to go lets the callers tap the menu as soon as this
        // returns.
        EXPECT_TRUE(world.StepUntil([this] { return world.Find("LoadingUI") == nullptr; }));
    }
    void Open() { world.Tap("MainCanvas/GameBeginUI/SettingBtn"); }
    // Which face of a switch shows: "ON", "OFF", or "" when neither or both.
    std::string Face(const std::string& toggle)
    {
        const bool on = world.Find(Window + "/" + toggle + "/ON") != nullptr;
        const bool off = world.Find(Window + "/" + toggle + "/OFF") != nullptr;
        // Equal flags mean that both faces show or neither does, and the empty result then fails a
        // comparison with either "ON" or "OFF".
        return on == off ? "" : on ? "ON" : "OFF";
    }
    static SoundManagerPlayer& Sound() { return *SoundManagerPlayer::Instance(); }

    TestWorld world;

private:
    static TestWorldOptions Options()
    {
        TestWorldOptions options = StartSceneOptions(GameContent(), true);
        // No scene is loaded while the world is built, because Boot has to store its preferences
        // first and then loads the scene itself.
        options.firstScene.clear();
        options.placeholderLevels = true;
        return options;
    }
};

int Count(const AudioLog& log, EAudioAction action, const std::string& clip) { return log.Count(action, clip); }
}  // namespace

TEST(GameSettingUI, TheSwitchesSilenceTheMusicTheEffectsAndTheHapticsAndSurviveARelaunch)
{
    SettingsWorld settings;
    ASSERT_TRUE(SettingsWorld::Sound().IsPlaying(Music, SoundType::BGM)) << settings.world.Audio().Dump();
    settings.Open();
    for (const char* toggle : {"BGM", "SFX", "VibrationBtn"}) {
        EXPECT_EQ(settings.Face(toggle), "ON") << toggle << " on a fresh install";
    }
    // Read after the settings button's tap and before any switch is touched, as the base for the
    // comparison after the screen is opened again.
    const int hapticsBefore = settings.world.Haptics().Count(EHapticType::Success);
    EXPECT_GT(hapticsBefore, 0) << "the settings button's tap was felt";

    settings.world.Tap(Window + "/BGM");
    EXPECT_EQ(Prefs::GetInt(SoundManagerPlayer::GAME_BGM), 1);
    EXPECT_EQ(Count(settings.world.Audio(), EAudioAction::Mute, Music), 1) << "the music playing now goes quiet";
    EXPECT_EQ(settings.Face("BGM"), "OFF");

    // The looping effect starts before the switch is tapped, so the test covers a sound that is
    // already playing as well as one started later.
    const auto loop = SettingsWorld::Sound().PlaySound(Effect, SoundType::SFX, true);
    settings.world.Tap(Window + "/SFX");
    EXPECT_EQ(Prefs::GetInt(SoundManagerPlayer::GAME_SFX), 1);
    EXPECT_TRUE(loop->_audiSource->IsMuted()) << "a looping effect goes quiet at once";
    EXPECT_TRUE(SettingsWorld::Sound().PlaySound(Effect, SoundType::SFX, false)->_audiSource->IsMuted()) << "a later effect is silent";
    EXPECT_EQ(settings.Face("SFX"), "OFF");

    settings.world.Tap(Window + "/VibrationBtn");
    EXPECT_EQ(Prefs::GetInt(VibrationSwitch::GAME_VIBRAT), 1);
    EXPECT_EQ(settings.Face("VibrationBtn"), "OFF");
    settings.world.Tap(Window + "/BackButton");
    settings.Open();
    // The taps on the three switches, on the back button and on the settings button all lie
    // between the two counts, and none of them may add a success haptic.
    EXPECT_EQ(settings.world.Haptics().Count(EHapticType::Success), hapticsBefore) << "no haptic while vibration is off";

    settings.world.Relaunch();
    settings.Boot();
    settings.Open();
    for (const char* toggle : {"BGM", "SFX", "VibrationBtn"}) {
        EXPECT_EQ(settings.Face(toggle), "OFF") << toggle << " after a relaunch";
    }
    EXPECT_TRUE(SettingsWorld::Sound().PlaySound(Music, SoundType::BGM, true)->_audiSource->IsMuted()) << "the music starts muted";
    // The count was above 0 before the relaunch, so it has started again from 0, and the tap that
    // opened the settings added nothing because vibration stayed off.
    EXPECT_EQ(settings.world.Haptics().Count(EHapticType::Success), 0);

    // A second tap puts each switch back as it was.
    for (const char* toggle : {"BGM", "SFX", "VibrationBtn"}) {
        settings.world.Tap(Window + "/" + toggle);
        EXPECT_EQ(settings.Face(toggle), "ON") << toggle;
    }
    EXPECT_EQ(Prefs::GetInt(SoundManagerPlayer::GAME_BGM), 0);
    EXPECT_EQ(Prefs::GetInt(SoundManagerPlayer::GAME_SFX), 0);
    EXPECT_EQ(Prefs::GetInt(VibrationSwitch::GAME_VIBRAT), 0);
    // At least one and not exactly one: the music was also started by hand after the relaunch, so
    // more than one source can hold this clip.
    EXPECT_GE(Count(settings.world.Audio(), EAudioAction::Unmute, Music), 1) << "the music is heard again";
}

TEST(GameSettingUI, TheRateUsAndPrivacyButtonsAndTheBackgroundSitOnTheScreen)
{
    SettingsWorld settings;
    // The consent state is set before the screen opens, since it decides which of the two privacy
    // buttons is shown.
    settings.world.Sdk().SetConsentState(EConsentState::PA);
    settings.Open();
    settings.world.Step(2);
    settings.world.Tap(Window + "/RateUsBtn");
    // Comparing the whole list proves that the tap asked for the rating once and with the button's
    // form.
    EXPECT_EQ(settings.world.Sdk().RateUsCalls(), std::vector<ERateUsForm>{ERateUsForm::Button});
    EXPECT_TRUE(settings.world.Log().Contains("ShowRateUsPopup"));
    // The dialog is closed and a step is run before the next tap, so that the privacy button is
    // tapped with no dialog open.
    settings.world.Sdk().CloseDialog();
    settings.world.Step();

    EXPECT_EQ(settings.world.Find(Window + "/PrivacyPolicyButton"), nullptr) << "consent that can be changed: its dialog instead";
    settings.world.Tap(Window + "/PrivacySettingsButton");
    EXPECT_EQ(settings.world.Sdk().PrivacyDialogOpened(), 1);
    settings.world.Sdk().CloseDialog();
    settings.world.Step();

    settings.world.Tap(Screen + "/Mask");
    EXPECT_FALSE(GameMainUIManager::Instance()->GameSettingUI()->GetGameObject().IsActiveSelf()) << "a tap beside the window closes it";
}
