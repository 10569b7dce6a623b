/*
 * Drives one audio source through play, pause, stop, mute and destroy, and reads the outcome back
 * as the voices held by the virtual backend. Each test builds a fresh world and speaker, issues
 * calls on the source, then steps the world frame by frame so that clip positions advance and
 * finished voices drop out. A frame lasts 1/60 s, so the clip lengths are picked to end just
 * before or after a given step count. The last test checks the world's audio log instead of the
 * voices.
 */
#include "TestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VirtualAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

// Members initialise in declaration order, so the world must stay declared above the source: the
// constructor creates a game object, which needs a running world. The source is held by reference
// and belongs to its object, not to the fixture.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : m_source(GameObject::Create("Speaker").AddComponent<AudioSource>()) {}

    // The cast to a reference throws std::bad_cast if another kind of backend is current, so a
    // wrong setup fails the test instead of reading a bad object.
    [[nodiscard]] const VirtualAudioBackend& Backend() const
    {
        return dynamic_cast<const VirtualAudioBackend&>(AudioSystem::Current()->Backend());
    }
    static std::shared_ptr<AudioClip> Clip(const char* name, float seconds) { return AudioClip::CreateSilent(name, seconds); }

    TestWorld m_world;
    AudioSource& m_source;
};

}  // namespace

TEST_F(AudioSourceTest, MainClipPlaysForItsLengthInFramesThenStopsItsVoice)
{
    // 0.51 s is 30.6 frames: after 30 steps the clip stands at 0.5 s and still plays, and step 31
    // reaches about 0.517 s and ends it.
    m_source.SetClip(Clip("Audio/success", 0.51f));
    m_source.Play();
    ASSERT_EQ(Backend().Voices().size(), 1u);
    EXPECT_EQ(Backend().Voices()[0].clip, "Audio/success");
    m_world.Step(30);  // 0.5 s
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_NEAR(m_source.GetTime(), 0.5f, 1e-4f);
    m_world.Step();
    EXPECT_FALSE(m_source.IsPlaying());
    // The position falls back to zero once the clip has ended.
    EXPECT_FLOAT_EQ(m_source.GetTime(), 0.f);
    EXPECT_TRUE(Backend().Voices().empty());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPlayRestartsFromZero)
{
    m_source.SetClip(Clip("Audio/bg_music_01", 0.5f));
    m_source.SetLoop(true);
    m_source.Play();
    // 45 frames are 0.75 s, one full pass of 0.5 s plus 0.25 s of the second.
    m_world.Step(45);
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_NEAR(m_source.GetTime(), 0.25f, 1e-4f);
    m_source.Play();
    EXPECT_FLOAT_EQ(m_source.GetTime(), 0.f);
    EXPECT_EQ(Backend().Voices().size(), 1u);  // the restart replaced the voice
}

TEST_F(AudioSourceTest, OneShotsOverlapIgnoreTheLoopFlagAndCountAsPlaying)
{
    // The loop flag belongs to the main clip. A one-shot that took it over would never end and the
    // later counts would fail.
    m_source.SetLoop(true);
    const auto pop = Clip("Audio/pop (1)", 0.3f);
    m_source.PlayOneShot(pop);
    // A 0.3 s pop lasts 18 frames. The first starts at frame 0 and the second at frame 6, so at
    // frame 21 the first is over and the second is 15 frames in; at frame 27 both are over.
    m_world.Step(6);
    m_source.PlayOneShot(pop, 0.5f);
    EXPECT_EQ(Backend().Voices().size(), 2u);
    EXPECT_FLOAT_EQ(Backend().Voices()[1].gain, 0.5f);
    EXPECT_FALSE(Backend().Voices()[1].loop);
    m_world.Step(15);  // the first has ended, the second has not
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_EQ(Backend().Voices().size(), 1u);
    m_world.Step(6);
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_TRUE(Backend().Voices().empty());
}

TEST_F(AudioSourceTest, PauseHoldsEveryVoiceAndReadsAsNotPlaying)
{
    m_source.SetClip(Clip("Audio/bg_music_02", 1.f));
    m_source.Play();
    m_source.PlayOneShot(Clip("Audio/coin", 1.f));
    m_world.Step(10);
    m_source.Pause();
    // 120 frames are two seconds, twice the length of either clip, so a voice that kept advancing
    // while paused would be gone by now.
    m_world.Step(120);
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_TRUE(m_source.IsPaused());
    EXPECT_NEAR(m_source.GetTime(), 10.f / 60.f, 1e-4f);
    // The size is asserted because the next lines index both voices.
    ASSERT_EQ(Backend().Voices().size(), 2u);
    EXPECT_TRUE(Backend().Voices()[0].paused && Backend().Voices()[1].paused);
    m_source.UnPause();
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_FALSE(Backend().Voices()[0].paused || Backend().Voices()[1].paused);
    m_world.Step(51);  // 61 frames of play in all: past the one-second clips
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioSourceTest, ANewOneShotOnAPausedSourceResumesIt)
{
    m_source.SetClip(Clip("Audio/bg_music_02", 1.f));
    m_source.Play();
    m_source.Pause();
    // The one-shot lifts the pause for the whole source, so the main clip's voice resumes along
    // with the new one.
    m_source.PlayOneShot(Clip("Audio/coin", 0.2f));
    EXPECT_TRUE(m_source.IsPlaying());
    ASSERT_EQ(Backend().Voices().size(), 2u);
    EXPECT_FALSE(Backend().Voices()[0].paused || Backend().Voices()[1].paused);
    // 13 frames are about 0.217 s, just past the 0.2 s one-shot and far short of the one-second
    // main clip.
    m_world.Step(13);
    EXPECT_EQ(Backend().Voices().size(), 1u);  // the one-shot ran out
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot)
{
    m_source.SetClip(Clip("Audio/bg_music_01", 5.f));
    m_source.Play();
    m_source.PlayOneShot(Clip("Audio/star", 5.f));
    // Pausing first shows that Stop clears the paused state too, and that held voices are released
    // like sounding ones.
    m_source.Pause();
    m_source.Stop();
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_FALSE(m_source.IsPaused());
    EXPECT_TRUE(Backend().Voices().empty());
}

TEST_F(AudioSourceTest, LoopSwitchedOnWhilePlayingKeepsTheClipGoing)
{
    m_source.SetClip(Clip("Audio/cutting_insole_loop", 0.5f));
    m_source.Play();
    // The flag is changed after Play, so it has to reach the voice that is already running.
    m_source.SetLoop(true);
    // 40 frames are about 0.667 s, which wraps to 0.167 s in the 0.5 s clip. With the loop off, 30
    // more frames lead past the end and the voice stops.
    m_world.Step(40);
    EXPECT_TRUE(m_source.IsPlaying());
    ASSERT_EQ(Backend().Voices().size(), 1u);
    EXPECT_TRUE(Backend().Voices()[0].loop);
    m_source.SetLoop(false);
    m_world.Step(30);
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_TRUE(Backend().Voices().empty());
}

TEST_F(AudioSourceTest, LoudnessIsVolumeTimesGroupGainAndMuteSilencesWithoutStopping)
{
    const auto mixer = AudioMixer::Parse("AudioMixer", R"({"groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}],
        "exposed": [{"name": "SFX_Volume", "group": "SFX"}]})");
    m_source.SetOutputGroup(mixer->FindMatchingGroups("SFX").front());
    m_source.SetVolume(0.8f);
    m_source.SetClip(Clip("Audio/click_sfx", 2.f));
    m_source.Play();
    m_source.PlayOneShot(Clip("Audio/coin", 2.f), 0.5f);
    // The exposed parameter is untouched so far and the group gain is 1: the main clip gets 0.8,
    // and the one-shot 0.8 times its own 0.5, which is 0.4.
    EXPECT_FLOAT_EQ(Backend().Voices()[0].gain, 0.8f);
    EXPECT_FLOAT_EQ(Backend().Voices()[1].gain, 0.4f);
    // -20 dB is a factor of 10^(-20/20) = 0.1, which turns 0.8 into 0.08 and 0.4 into 0.04.
    mixer->SetFloat("SFX_Volume", -20.f);
    m_world.Step();  // group volumes reach voices in the effects phase
    EXPECT_NEAR(Backend().Voices()[0].gain, 0.08f, 1e-5f);
    // Unlike the group volume, mute shows in the voices without a step. Unmuting brings back the
    // gain with the group factor still applied.
    m_source.SetMute(true);
    EXPECT_FLOAT_EQ(Backend().Voices()[0].gain, 0.f);
    EXPECT_FLOAT_EQ(Backend().Voices()[1].gain, 0.f);
    EXPECT_TRUE(m_source.IsPlaying());
    m_source.SetMute(false);
    EXPECT_NEAR(Backend().Voices()[1].gain, 0.04f, 1e-5f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceSilencesIt)
{
    m_source.SetClip(Clip("Audio/bg_music_01", 5.f));
    m_source.Play();
    m_source.SetEnabled(false);
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_TRUE(Backend().Voices().empty());

    LogCapture capture;
    m_source.Play();  // refused: a disabled source makes no sound
    EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "AudioSource->Play: Speaker is disabled or inactive"));
    EXPECT_TRUE(Backend().Voices().empty());

    // Enabling alone is not relied on to restart the clip, so Play is called again to have a voice
    // for the destroy check.
    m_source.SetEnabled(true);
    m_source.Play();
    Object::Destroy(m_source.GetGameObject());
    // The step lets the destruction take effect before the voices are checked.
    m_world.Step();
    EXPECT_TRUE(Backend().Voices().empty());
}

TEST_F(AudioSourceTest, PositionsRunOnUnscaledTime)
{
    m_source.SetClip(Clip("Audio/success", 0.25f));
    m_source.Play();
    // At scale zero, scaled time stands still and the clip would play on. 0.25 s is 15 frames, so
    // 16 steps of unscaled time end it.
    Time::SetTimeScale(0.f);
    m_world.Step(16);
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipSoundsNothing)
{
    // Neither a source with no clip set nor a null one-shot may leave a voice behind.
    m_source.Play();
    EXPECT_FALSE(m_source.IsPlaying());
    m_source.PlayOneShot(nullptr);
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_TRUE(Backend().Voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled)
{
    auto& object = GameObject::Create("Jukebox");
    // The object is inactive before the component is added, so the clip and the flag are in place
    // by the time activation triggers the play-on-awake check.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(Clip("Audio/minigame_music", 3.f));
    source.SetPlayOnAwake(true);
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ActionsAreLoggedInOrderWithFrameObjectClipAndGroup)
{
    const auto mixer = AudioMixer::Parse("AudioMixer", R"({"groups": [{"name": "BGM"}]})");
    m_source.SetOutputGroup(mixer->Groups().front());
    m_source.SetClip(Clip("Audio/bg_music_01", 5.f));
    // Two steps move the frame counter to 2, the frame expected in each entry below.
    m_world.Step(2);
    m_source.Play();
    m_source.SetMute(true);
    m_source.SetMute(true);  // no change, no entry
    m_source.PlayOneShot(Clip("Audio/pop (3)", 1.f));
    m_source.Pause();
    m_source.UnPause();
    m_source.SetMute(false);
    m_source.Stop();
    const auto& entries = m_world.Audio().Entries();
    // Eight calls give seven entries, because the repeated mute changes nothing. Setting the group
    // and the clip adds no entry either.
    const std::vector<EAudioAction> expected{EAudioAction::Play, EAudioAction::Mute, EAudioAction::OneShot, EAudioAction::Pause,
                                             EAudioAction::UnPause, EAudioAction::Unmute, EAudioAction::Stop};
    // A mismatch stops the test here with a dump, since the loop indexes the entries by the
    // expected count.
    ASSERT_EQ(entries.size(), expected.size()) << m_world.Audio().Dump();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].action, expected[i]) << i;
        EXPECT_EQ(entries[i].frame, 2);
        EXPECT_EQ(entries[i].object, "Speaker");
        EXPECT_EQ(entries[i].group, "BGM");
    }
    EXPECT_EQ(entries[2].clip, "Audio/pop (3)");
    EXPECT_EQ(m_world.Audio().Count(EAudioAction::Play, "Audio/bg_music_01"), 1);
}
