/*
 * Plays clips on the music and effects layers and checks which slot and which audio source each
 * call gets, what mutes them and what stops them. A slot is what PlaySound returns; several slots
 * may share one source, so tests compare both. Clip lengths matter, since stepping past the end of
 * a clip is what frees its slot. The mute switches live in Prefs and are tested across relaunches
 * with a fixture that keeps Prefs in a file.
 */
#include "support/TestWorld.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "framework/Event/GlobalEvent.h"
#include "services/sound/SoundManagerPlayer.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* Click = "Audio/click_sfx";           // 0.08 s
constexpr const char* Counter = "Audio/Coin_Counter_new";  // 1 s
constexpr const char* Music = "Audio/bg_music_01";

TestWorldOptions GameOptions(bool filePrefs = false)
{
    TestWorldOptions options;
    options.content = GameContent();
    options.filePrefs = filePrefs;
    return options;
}

class SoundManagerPlayerTest : public ::testing::Test {
protected:
    explicit SoundManagerPlayerTest(TestWorldOptions options = GameOptions()) : m_world(std::move(options)) {}

    static SoundManagerPlayer& Sound() { return *SoundManagerPlayer::Instance(); }
    // The sources are components on the manager's own object, so this count shows whether a call
    // created a new one or shared an old one.
    static std::size_t SourceCount() { return Sound().GetGameObject().GetComponents<AudioSource>().size(); }
    static bool Muted(const std::shared_ptr<SoundManagerClip>& slot) { return slot->_audiSource->IsMuted(); }
    static void PauseGameMusic(bool pause) { GlobalEvent::DispatchEvent("PauseGameMusic", EventArgs{pause}); }

    TestWorld m_world;
};

// Adds nothing but file-backed Prefs, which the mute switches need to outlast a relaunch.
class SoundSwitchRelaunchTest : public SoundManagerPlayerTest {
protected:
    SoundSwitchRelaunchTest() : SoundManagerPlayerTest(GameOptions(true)) {}
};

}  // namespace

TEST_F(SoundSwitchRelaunchTest, MuteSwitchesAreOnForAFreshInstallPersistAndMuteWhatTheirLayerPlays)
{
    struct Case {
        SoundType layer;
        std::string key;
    };
    for (const Case& c : std::vector<Case>{{SoundType::BGM, "GAME_BGM"}, {SoundType::SFX, "GAME_SFX"}}) {
        const auto other = c.layer == SoundType::BGM ? SoundType::SFX : SoundType::BGM;
        EXPECT_FALSE(Sound().IsBgmMute());
        EXPECT_FALSE(Sound().IsSfxMute());
        EXPECT_FALSE(Muted(Sound().PlaySound(Click, c.layer, false))) << c.key;

        if (c.layer == SoundType::BGM) {
            Sound().SetIsBgmMute(true);
        } else {
            Sound().SetIsSfxMute(true);
        }
        // The fallback of -1 tells a stored switch from a missing key; 1 means muted.
        EXPECT_EQ(Prefs::GetInt(c.key, -1), 1) << c.key;
        m_world.Step();
        m_world.QuitAndRelaunch();

        EXPECT_TRUE(c.layer == SoundType::BGM ? Sound().IsBgmMute() : Sound().IsSfxMute()) << c.key;
        const auto slot = Sound().PlaySound(Click, c.layer, false);
        EXPECT_TRUE(Muted(slot)) << c.key << ": a slot still comes back and plays, muted";
        EXPECT_TRUE(slot->IsPlaying()) << c.key;
        EXPECT_FALSE(Muted(Sound().PlaySound(Click, other, false))) << c.key << ": the other layer sounds";

        // Removing the key and relaunching brings back the state of a fresh install, which the
        // first checks of the next round expect.
        Prefs::DeleteKey(c.key);
        m_world.Step();
        m_world.QuitAndRelaunch();
    }
}

TEST_F(SoundManagerPlayerTest, PauseGameMusicMutesEffectsAndRestoresOnlyThoseThePlayerLeftOn)
{
    const auto loop = Sound().PlaySound(Counter, SoundType::SFX, true);
    const auto music = Sound().PlaySound(Music, SoundType::BGM, false);
    PauseGameMusic(true);
    EXPECT_TRUE(Muted(loop));
    EXPECT_FALSE(Muted(music)) << "the music is the level funnel's";
    EXPECT_TRUE(m_world.Log().Contains("Pause Game Music : True"));
    PauseGameMusic(false);
    EXPECT_FALSE(Muted(loop));

    // The switch records the player's choice and MuteSound brings the running loop in line with
    // it. Ending the pause must then respect that choice instead of unmuting everything.
    Sound().SetIsSfxMute(true);
    Sound().MuteSound(SoundType::SFX);
    PauseGameMusic(true);
    PauseGameMusic(false);
    EXPECT_TRUE(Muted(loop)) << "effects switched off stay silent after a video";
    EXPECT_TRUE(m_world.Log().Contains("Pause Game Music : False"));
}

TEST_F(SoundManagerPlayerTest, SlotsAreReusedWhenFreeSkippedWhenPausedAndShareTheSourceOfTheSameClip)
{
    const auto first = Sound().PlaySound(Click, SoundType::SFX, false);
    // 0.2 s is longer than the 0.08 s click, so the slot has finished by the next call.
    m_world.StepSeconds(0.2f);
    EXPECT_EQ(Sound().PlaySound(Counter, SoundType::SFX, false), first) << "a finished slot is free again";
    // The 1 s clip has run out before the pause, so only the paused state can keep this slot from
    // being reused.
    m_world.StepSeconds(1.1f);
    first->PauseClip();
    m_world.Step();
    const auto second = Sound().PlaySound(Click, SoundType::SFX, false);
    EXPECT_NE(second, first) << "a paused slot is kept even though it is silent";
    EXPECT_NE(second->_audiSource, first->_audiSource) << "the paused slot played another clip";

    const auto third = Sound().PlaySound(Click, SoundType::SFX, false);
    // The slot is new but the source is not: the count stays at 2 here and rises to 3 only when a
    // different clip is asked for.
    EXPECT_EQ(third->_audiSource, second->_audiSource) << "busy with the same clip: its source is shared";
    EXPECT_EQ(SourceCount(), 2u);
    const auto fourth = Sound().PlaySound("Audio/coin", SoundType::SFX, false);
    EXPECT_NE(fourth->_audiSource, second->_audiSource);
    EXPECT_EQ(SourceCount(), 3u);
    EXPECT_EQ(fourth->_audiSource->GetOutputGroup()->GetName(), "SFX");
    EXPECT_TRUE(m_world.Log().Contains("SetAudioGroup to: SFX"));
    EXPECT_EQ(Sound().PlaySound(Music, SoundType::BGM, false)->_audiSource->GetOutputGroup()->GetName(), "BGM");
}

TEST_F(SoundManagerPlayerTest, AOneShotOnTheSourceOfALoopOfTheSameClipLeavesTheLoopLooping)
{
    const auto loop = Sound().PlaySound(Counter, SoundType::SFX, true);
    const auto once = Sound().PlaySound(Counter, SoundType::SFX, false);
    // Sharing is asserted first, because the rest proves something only if both slots use one
    // source.
    ASSERT_EQ(once->_audiSource, loop->_audiSource);
    // The second call passes false for looping, and that must not switch off the loop flag on the
    // source it shares.
    EXPECT_TRUE(loop->_audiSource->IsLooping());
    // Three seconds is well past the 1 s clip, so only a source that still loops can be playing.
    m_world.StepSeconds(3.f);
    EXPECT_TRUE(Sound().IsPlaying(Counter, SoundType::SFX)) << "still looping after its one-shot ended";
}

TEST_F(SoundManagerPlayerTest, QueriesAndStopsFindSlotsByPathAndLoop)
{
    // Asking about a path that was never played, or stopping it, does no harm: the answers are
    // false and a length of 0.
    EXPECT_FALSE(Sound().IsPlaying("Audio/unknown", SoundType::SFX));
    EXPECT_EQ(Sound().GetClipLength("Audio/unknown", SoundType::SFX), 0.f);
    Sound().StopSFX("Audio/unknown");

    const auto loop = Sound().PlaySound(Counter, SoundType::SFX, true);
    const auto click = Sound().PlaySound(Click, SoundType::SFX, false);
    const auto music = Sound().PlaySound(Music, SoundType::BGM, true);
    EXPECT_TRUE(Sound().IsPlaying(Click, SoundType::SFX));
    EXPECT_FALSE(Sound().IsPlaying(Click, SoundType::BGM)) << "layers are apart";
    EXPECT_NEAR(Sound().GetClipLength(Counter, SoundType::SFX), 1.f, 1e-3f);

    // All three sounds are running at this point. The stops go from narrow to wide, so each check
    // can still see what the earlier calls left playing.
    Sound().StopLoopSFX();
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_TRUE(click->IsPlaying()) << "only loops stop";
    EXPECT_TRUE(music->IsPlaying()) << "only effects stop";
    Sound().StopSFX(Click);
    EXPECT_FALSE(Sound().IsPlaying(Click, SoundType::SFX));
    Sound().StopAllSoundsOnLayer(SoundType::BGM);
    EXPECT_FALSE(music->IsPlaying());

    // A slot is returned even for a path without a clip, so callers get an object to ask and not a
    // null pointer.
    const auto missing = Sound().PlaySound("Audio/unknown", SoundType::SFX, false);
    EXPECT_FALSE(missing->IsPlaying()) << "a path without a clip plays nothing";
}

TEST_F(SoundManagerPlayerTest, LayerVolumesSetTheMixersExposedParameters)
{
    Sound().SetLayerVolume(SoundType::SFX, -12.f);
    Sound().SetLayerVolume(SoundType::BGM, -3.f);
    // The mixer is loaded by the manager's own path and must be the same object the manager
    // changed; a separate copy would not show the new volumes.
    const auto mixer = Resources::Load<AudioMixer>(SoundManagerPlayer::MIXER_PATH);
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->GetFloat("SFX_Volume"), -12.f);
    EXPECT_EQ(mixer->GetFloat("BGM_Volume"), -3.f);
}
