/*
 * Checks how a clip gets its name, length and bytes from encoded sound, and what happens when the
 * data is bad, cut short or absent. Lengths can come from a WAV header, from the mixer device's
 * decoder, from a small JSON file beside the sound, or from a fixed fallback. Small WAVs built in
 * memory give exact frame counts, so every expected length is frames divided by sample rate.
 */
#include "TempDir.h"
#include "WavBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(AudioClip, DecodesAWavAndKeepsItsBytes)
{
    // 33075 frames at 22050 per second last 1.5 s.
    const auto bytes = MakeWav({.sampleRate = 22050, .frames = 33075});
    const auto clip = AudioClip::Decode("Audio/click_sfx", bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "Audio/click_sfx");
    EXPECT_FLOAT_EQ(clip->GetLength(), 1.5f);
    EXPECT_EQ(clip->GetEncoded(), bytes);
}

TEST(AudioClip, BadBytesGiveNoClipAndOneWarning)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const auto whole = MakeWav({});
    // The second case has the Ogg marker but no valid stream behind it. The third keeps 36 bytes,
    // which in a plain WAV covers the RIFF header and the format chunk and stops before the data
    // chunk.
    const std::vector<Case> cases{
        {"Audio/text", {'h', 'e', 'l', 'l', 'o'}},
        {"Audio/fake_ogg", {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8}},
        {"Audio/no_data", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 36)},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_FALSE(AudioClip::Decode(c.name, c.bytes)) << c.name;
        EXPECT_EQ(capture.Count(ELogLevel::Warning), 1) << capture.Dump();
        EXPECT_TRUE(capture.Contains(std::string("AudioClip->Decode: ") + c.name)) << capture.Dump();
    }
}

TEST(AudioClip, TruncatedWavStillLoadsWithAWarning)
{
    LogCapture capture;
    // The header claims far more data than is there. The length follows the 11025 frames present,
    // 0.5 s at 22050 per second, not the claim.
    const auto clip = AudioClip::Decode("Audio/cut", MakeWav({.frames = 11025, .claimedDataBytes = 900000}));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->GetLength(), 0.5f);
    EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "the file ends inside its sound data"));
}

TEST(AudioClip, SilentClipHasALengthAndNoSound)
{
    const auto clip = AudioClip::CreateSilent("Audio/silence", 2.5f);
    EXPECT_FLOAT_EQ(clip->GetLength(), 2.5f);
    EXPECT_TRUE(clip->GetEncoded().empty());
    // A negative length becomes 0 instead of being kept or refused.
    EXPECT_FLOAT_EQ(AudioClip::CreateSilent("Audio/negative", -1.f)->GetLength(), 0.f);
}

// Formats without a trusted header are measured by decoding; the decoder must agree with the header.
TEST(MixerDevice, DecodedLengthAgreesWithTheWavHeader)
{
    const auto device = engine::detail::MixerDevice::Acquire(true);
    ASSERT_TRUE(device);
    std::string error;
    const auto seconds = device->DecodeLength(MakeWav({.sampleRate = 22050, .channels = 1, .frames = 44100}), error);
    ASSERT_TRUE(seconds) << error;
    // 44100 frames at 22050 per second are 2 s; the tolerance of 2 ms is about 44 frames.
    EXPECT_NEAR(*seconds, 2.f, 0.002f);
    EXPECT_EQ(engine::detail::MixerDevice::Acquire(true), device);  // shared while held
}

TEST(AudioClip, WithoutDecodingCompressedLengthsComeFromTheMetaFileOrOneSecond)
{
    TempDir dir;
    // Starts with the Ogg marker but holds no sound, so the length has to come from somewhere
    // else.
    const std::vector<std::uint8_t> ogg{'O', 'g', 'g', 'S', 0, 2, 0, 0};
    ASSERT_TRUE(File::WriteAllText(dir / "crowd.meta.json", R"({"length": 2.5})"));
    // The file is valid JSON but its length is text, which is treated like a missing value, with a
    // warning.
    ASSERT_TRUE(File::WriteAllText(dir / "bad.meta.json", R"({"length": "long"})"));
    // The sound's extension is swapped for .meta.json to find the length, so crowd.ogg reads
    // crowd.meta.json. plain.ogg has no such file and gets 1 s.
    EXPECT_FLOAT_EQ(AudioClip::ReadWithoutDecoding(dir / "crowd.ogg", ogg)->GetLength(), 2.5f);
    EXPECT_FLOAT_EQ(AudioClip::ReadWithoutDecoding(dir / "plain.ogg", ogg)->GetLength(), 1.f);
    LogCapture capture;
    EXPECT_FLOAT_EQ(AudioClip::ReadWithoutDecoding(dir / "bad.ogg", ogg)->GetLength(), 1.f);
    EXPECT_TRUE(capture.Contains(ELogLevel::Warning, "has no \"length\" of 0 or more; using 1 s"));
    // A WAV header costs nothing to read, so its length stays exact.
    EXPECT_FLOAT_EQ(AudioClip::ReadWithoutDecoding(dir / "tone.wav", MakeWav({.frames = 11025}))->GetLength(), 0.5f);
}
