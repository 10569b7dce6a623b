/*
 * Writes a PCM WAVE file into a byte vector: the RIFF header, the format chunk, an optional extra
 * chunk, then the samples. The RIFF size is known only at the end and is patched in afterwards.
 */
#include "WavBytes.h"

#include <string>

namespace {

// Writes the low bytes first, as RIFF requires: 22050 (0x5622) in two bytes becomes 22 56.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
    }
}

void PutTag(std::vector<std::uint8_t>& out, const std::string& tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> MakeWav(const WavSpec& spec)
{
    const auto blockAlign = static_cast<std::uint32_t>(spec.channels * spec.bitsPerSample / 8);
    // The default spec has 2 bytes per frame, so 22050 frames make 44100 bytes.
    const std::uint32_t dataBytes = blockAlign * static_cast<std::uint32_t>(spec.frames);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    Put(out, 0, 4);  // patched below
    PutTag(out, "WAVEfmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(spec.channels), 2);
    Put(out, static_cast<std::uint32_t>(spec.sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(spec.sampleRate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, static_cast<std::uint32_t>(spec.bitsPerSample), 2);
    if (spec.chunkBeforeData != nullptr) {
        PutTag(out, spec.chunkBeforeData);
        // The size field says 3 although 4 bytes follow, since RIFF leaves the pad byte uncounted.
        Put(out, 3, 4);
        out.insert(out.end(), {1, 2, 3, 0});  // three bytes and the pad byte
    }
    PutTag(out, "data");
    // Only the size field changes; the bytes written below still number dataBytes.
    Put(out, spec.claimedDataBytes != 0 ? spec.claimedDataBytes : dataBytes, 4);
    for (std::uint32_t i = 0; i < dataBytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(i * 7u));
    }
    const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) {
        out[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((riffSize >> (8 * i)) & 0xFFu);
    }
    return out;
}
