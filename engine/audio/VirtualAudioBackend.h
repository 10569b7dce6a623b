#pragma once
#include "engine/audio/IAudioBackend.h"

#include <string>
#include <vector>

// One voice the virtual backend is "sounding".
struct VirtualVoice {
    AudioVoiceId id = 0;
    std::string clip;
    bool loop = false;
    bool paused = false;
    float gain = 1.f;
};

// The silent backend of headless runs and tests: it only keeps the voices the engine started, so a
// test can see what would be heard and how loud.
class VirtualAudioBackend final : public IAudioBackend {
public:
    AudioVoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void Stop(AudioVoiceId voice) override;
    void SetPaused(AudioVoiceId voice, bool paused) override;
    void SetGain(AudioVoiceId voice, float gain) override;

    [[nodiscard]] const std::vector<VirtualVoice>& Voices() const { return m_voices; }  // in start order
    [[nodiscard]] const VirtualVoice* FindVoice(AudioVoiceId voice) const;

private:
    VirtualVoice* Find(AudioVoiceId voice);

    std::vector<VirtualVoice> m_voices;
    AudioVoiceId m_nextId = 1;
};
