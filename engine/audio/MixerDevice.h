#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct Mix_Chunk;

namespace engine::detail {

// SDL's audio subsystem with SDL_mixer opened on it, shared by whoever needs it (the sounding
// backend, clip decoding) and closed when the last user lets go.
class MixerDevice {
public:
    static constexpr int Frequency = 44100;
    static constexpr int OutputChannels = 2;

    // The open device, opening it when needed; none, with one log line, when SDL cannot open audio.
    // With `silentDriver` a device that is not open yet is opened on SDL's "dummy" driver, which
    // decodes clips without needing any sound hardware.
    [[nodiscard]] static std::shared_ptr<MixerDevice> Acquire(bool silentDriver);

    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Any file SDL_mixer can decode (WAV, Ogg Vorbis...), converted to the device's format; none when
    // it cannot, with the reason in `error`.
    [[nodiscard]] std::shared_ptr<Mix_Chunk> LoadChunk(std::span<const std::uint8_t> bytes, std::string& error) const;
    // The length of such a file, found by decoding it once.
    [[nodiscard]] std::optional<float> DecodeLength(std::span<const std::uint8_t> bytes, std::string& error) const;

private:
    MixerDevice(int frequency, int frameBytes) : m_frequency(frequency), m_frameBytes(frameBytes) {}

    int m_frequency;
    int m_frameBytes;
};

}  // namespace engine::detail
