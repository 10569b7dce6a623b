/*
 * Feeds generated byte buffers to the WAV header parser and checks the length it derives, how it
 * handles a data chunk cut short, and the error text for input it refuses. A successful parse
 * returns a header; a refused one returns nothing and fills in the error string passed by
 * reference.
 */
#include "WavBytes.h"
#include "engine/audio/WavHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::detail::WavHeader;

TEST(WavHeader, LengthComesFromTheFormatAndDataChunks)
{
    struct Case {
        WavSpec spec;
        float seconds;
    };
    // The length is frames divided by sample rate, whatever the channel count or sample size:
    // 11025 / 22050 = 0.5 s and 2000 / 8000 = 0.25 s. The last case puts a LIST chunk ahead of the
    // data, which the parser has to step over.
    const std::vector<Case> cases{
        {{.sampleRate = 22050, .channels = 1, .bitsPerSample = 16, .frames = 11025}, 0.5f},
        {{.sampleRate = 44100, .channels = 2, .bitsPerSample = 16, .frames = 44100}, 1.f},
        {{.sampleRate = 8000, .channels = 1, .bitsPerSample = 8, .frames = 2000}, 0.25f},
        {{.sampleRate = 22050, .channels = 1, .bitsPerSample = 16, .frames = 22050, .chunkBeforeData = "LIST"}, 1.f},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto header = WavHeader::Parse(MakeWav(c.spec), error);
        ASSERT_TRUE(header) << error;
        EXPECT_FLOAT_EQ(header->LengthSeconds(), c.seconds) << c.spec.sampleRate << " Hz, " << c.spec.channels << " ch";
        EXPECT_FALSE(header->truncated);
    }
}

TEST(WavHeader, TruncatedDataCountsOnlyTheBytesPresent)
{
    std::string error;
    // The data chunk claims 1000000 bytes, but only 11025 frames follow. The length comes from
    // those, 11025 / 22050 = 0.5 s, and the header is flagged as truncated.
    const auto header = WavHeader::Parse(MakeWav({.frames = 11025, .claimedDataBytes = 1000000}), error);
    ASSERT_TRUE(header) << error;
    EXPECT_TRUE(header->truncated);
    EXPECT_FLOAT_EQ(header->LengthSeconds(), 0.5f);
}

TEST(WavHeader, RefusesWhatIsNotAUsableWave)
{
    auto noRate = MakeWav({});
    noRate[24] = noRate[25] = noRate[26] = noRate[27] = 0;  // sample rate
    auto unknownFormat = MakeWav({});
    // With its tag changed, the chunk is skipped as unknown, so the parser meets the data before
    // any format.
    unknownFormat[12] = 'x';  // the format chunk's tag no longer reads "fmt "
    const auto whole = MakeWav({});
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    // The "header only" case keeps the first 12 bytes, the RIFF tag, size and WAVE tag, with no
    // chunk after them.
    const std::vector<Case> cases{
        {"empty", {}, "not a RIFF/WAVE file"},
        {"ogg", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF/WAVE file"},
        {"header only", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 12), "no format chunk"},
        {"no rate", noRate, "format chunk has no channels, rate or frame size"},
        {"data first", unknownFormat, "data chunk before the format chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavHeader::Parse(c.bytes, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}
