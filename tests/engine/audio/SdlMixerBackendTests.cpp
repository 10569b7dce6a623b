/*
 * Checks the SDL_mixer backend on real mixer channels: starting a voice takes a channel and yields
 * an id, and later calls use that id to pause, change gain or stop. Id 0 stands for no voice,
 * which is the answer when the channels are used up or the clip cannot be sounded.
 */
#include "WavBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

// Runs on SDL's dummy driver (the test preset sets SDL_AUDIODRIVER=dummy): real mixer channels, no sound.
class SdlMixerBackendTest : public ::testing::Test {
protected:
    // 22050 frames at MakeWav's default rate make one second of sound.
    std::shared_ptr<const AudioClip> m_clip = AudioClip::Decode("Audio/tone", MakeWav({.frames = 22050}));
};

TEST_F(SdlMixerBackendTest, VoicesSoundPauseAndStopOnMixerChannels)
{
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    ASSERT_TRUE(m_clip);
    // The voice loops so that it cannot run out by itself while the channel count is being
    // checked.
    const AudioVoiceId voice = backend.Start(m_clip, true, 0.5f);
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(backend.SoundingVoiceCount(), 1);
    backend.SetPaused(voice, true);
    backend.SetGain(voice, 0.f);
    EXPECT_EQ(backend.SoundingVoiceCount(), 1);  // a paused channel is still taken
    backend.Stop(voice);
    EXPECT_EQ(backend.SoundingVoiceCount(), 0);
    backend.Stop(voice);  // stopping twice is harmless
}

TEST_F(SdlMixerBackendTest, ThirtyTwoChannelsThenNoVoiceUntilOneFrees)
{
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    std::vector<AudioVoiceId> voices;
    // Looping voices keep each channel taken, so the next Start after the loop finds none free and
    // returns 0.
    for (int i = 0; i < SdlMixerBackend::ChannelCount; ++i) {
        voices.push_back(backend.Start(m_clip, true, 1.f));
        ASSERT_NE(voices.back(), 0u) << i;
    }
    EXPECT_EQ(backend.Start(m_clip, true, 1.f), 0u);
    backend.Stop(voices.front());
    const AudioVoiceId again = backend.Start(m_clip, true, 1.f);
    EXPECT_NE(again, 0u);
    EXPECT_NE(again, voices.front());  // ids are never reused, so a stale id cannot stop the new voice
    // The first id was already stopped and its channel given to the new voice. Stopping it again
    // must leave the count at the full number of channels.
    backend.Stop(voices.front());
    EXPECT_EQ(backend.SoundingVoiceCount(), SdlMixerBackend::ChannelCount);
}

TEST_F(SdlMixerBackendTest, ClipsWithoutSoundGiveNoVoice)
{
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    EXPECT_EQ(backend.Start(AudioClip::CreateSilent("Audio/silent", 1.f), false, 1.f), 0u);
    EXPECT_EQ(backend.Start(nullptr, false, 1.f), 0u);
    LogCapture capture;
    // The clip is built straight from bytes with an unusable 13-bit sample size, so the failure
    // comes up in Start, which warns and returns 0.
    auto broken = MakeWav({.bitsPerSample = 13});
    EXPECT_EQ(backend.Start(std::make_shared<AudioClip>("Audio/odd", 1.f, broken), false, 1.f), 0u);
    EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "SdlMixerBackend->Start: cannot decode Audio/odd")) << capture.Dump();
}
