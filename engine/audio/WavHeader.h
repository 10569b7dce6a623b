#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine::detail {

// The facts of a RIFF/WAVE file that the engine needs, read from its chunks without decoding samples.
struct WavHeader {
    int sampleRate = 0;
    int channels = 0;
    int blockAlign = 0;          // bytes per sample frame
    std::uint32_t dataBytes = 0;
    bool truncated = false;      // the data chunk claims more bytes than the file holds

    [[nodiscard]] float LengthSeconds() const;
    // None when the bytes are not a WAVE file or its format chunk is unusable; `error` says why.
    [[nodiscard]] static std::optional<WavHeader> Parse(std::span<const std::uint8_t> bytes, std::string& error);
    [[nodiscard]] static bool LooksLikeWav(std::span<const std::uint8_t> bytes);
};

}  // namespace engine::detail
