/*
 * Walks the chunks of a RIFF/WAVE byte span to find the format fields and the size of the sample
 * data, from which the length is derived. Parse checks the tags first, needs the format chunk
 * before the data chunk, and returns as soon as it reaches the data, so later chunks are not
 * looked at.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {

namespace {

// Reads from the last byte down, so the bytes 44 AC become 0xAC44 = 44100. The caller must have
// checked that offset + size lies within bytes.
std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
    }
    return value;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t offset, const char* tag)
{
    return bytes.size() >= offset + 4 && std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

}  // namespace

float WavHeader::LengthSeconds() const
{
    if (sampleRate <= 0 || blockAlign <= 0) {
        return 0.f;
    }
    // The integer division drops a partial last frame: 10 bytes at 4 per frame count as 2 frames.
    return static_cast<float>(static_cast<double>(dataBytes / static_cast<std::uint32_t>(blockAlign)) / sampleRate);
}

bool WavHeader::LooksLikeWav(std::span<const std::uint8_t> bytes) { return HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE"); }

std::optional<WavHeader> WavHeader::Parse(std::span<const std::uint8_t> bytes, std::string& error)
{
    if (!LooksLikeWav(bytes)) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavHeader header;
    bool haveFormat = false;
    std::size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        const std::uint32_t size = ReadLittleEndian(bytes, offset + 4, 4);
        const std::size_t body = offset + 8;
        if (HasTag(bytes, offset, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) {
                error = "format chunk too short";
                return std::nullopt;
            }
            header.channels = static_cast<int>(ReadLittleEndian(bytes, body + 2, 2));
            header.sampleRate = static_cast<int>(ReadLittleEndian(bytes, body + 4, 4));
            header.blockAlign = static_cast<int>(ReadLittleEndian(bytes, body + 12, 2));
            haveFormat = true;
        } else if (HasTag(bytes, offset, "data")) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            // Cannot wrap below zero, since the loop condition ensures body <= bytes.size(). A
            // claimed size beyond what is left is cut down to it and flagged.
            const std::size_t available = bytes.size() - body;
            header.truncated = size > available;
            header.dataBytes = static_cast<std::uint32_t>(std::min<std::size_t>(size, available));
            // A rate above the int range turns negative in the cast and is refused here too.
            if (header.channels <= 0 || header.sampleRate <= 0 || header.blockAlign <= 0) {
                error = "format chunk has no channels, rate or frame size";
                return std::nullopt;
            }
            return header;
        }
        offset = body + size + (size & 1u);  // chunks are padded to an even size
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace engine::detail
