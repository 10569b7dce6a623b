#pragma once
#include "engine/audio/IAudioBackend.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine::detail {
class MixerDevice;
}

// Real sound through SDL_mixer: each voice is one of 32 mixer channels. Clips are decoded on their
// first start and kept while anyone else holds the clip.
class SdlMixerBackend final : public IAudioBackend {
public:
    static constexpr int ChannelCount = 32;

    SdlMixerBackend();  // a backend whose device cannot open stays silent (logged)
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    [[nodiscard]] bool IsOpen() const { return m_device != nullptr; }
    [[nodiscard]] int SoundingVoiceCount() const;

    AudioVoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void Stop(AudioVoiceId voice) override;
    void SetPaused(AudioVoiceId voice, bool paused) override;
    void SetGain(AudioVoiceId voice, float gain) override;

private:
    struct CachedClip {
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<Mix_Chunk> chunk;  // null when the clip cannot be decoded
    };

    std::shared_ptr<Mix_Chunk> ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    [[nodiscard]] int ChannelOf(AudioVoiceId voice) const;  // -1 when the voice no longer sounds
    void ForgetFinished();

    std::shared_ptr<engine::detail::MixerDevice> m_device;  // first: closes after the chunks are freed
    std::vector<CachedClip> m_cache;
    std::unordered_map<AudioVoiceId, std::shared_ptr<Mix_Chunk>> m_voiceChunks;
    std::array<AudioVoiceId, ChannelCount> m_channelVoice{};
    AudioVoiceId m_nextId = 1;
};
